// Command tree, keyword codes and header paths of the Logging program (generated from the command
// set's table; optional letters carry bit 7).
#include "remote/remote_logging.h"
#include "remote/remote_tree.h"

namespace {
// Constant tables that describe the remote commands: which headers exist, what parameters they
// take and which command number they stand for. A header is built from the inside out, because an
// object must be declared before its address is taken: parameter types, parameter list,
// alternatives, command, items, and last the node that names the items. The command number, 0 to
// 112, is the first field of an alternative and also the index into kv5102_header_paths; keyword
// codes index kv5102_keyword_codes. The tree and these two arrays have to change together.
const remote_alternative cmd_1_alts[] = {{0, 0, nullptr}};
// The leading 1 is the number of alternatives in the array. The pointer carries no length, so the
// count must follow any change of the array; cmd_57 is the one command here with 2.
const remote_command cmd_1 = {1, cmd_1_alts};
// The form decides what the pointer means: a command or query form points to a remote_command,
// REMOTE_FORM_NODE to a remote_node one level down. Form and target must agree, because both kinds
// of pointer go into the same field.
const remote_item items_2[] = {{REMOTE_FORM_QUERY, &cmd_1}};
// Each pair is a spelling and its code, and the code is the position of the same spelling in
// kv5102_keyword_codes, here 68, 69 and 70. Without the optional letters these keywords are O_3,
// O_1 and B, so the unmarked letters have to stay different within one list.
const remote_keyword_item kwl_3_items[] = {{"O\xC3\xD4\xC1\xD6\xC5_3", 68}, {"O\xC3\xD4\xC1\xD6\xC5_1", 69}, {"B\xD2\xCF\xC1\xC4", 70}};
// Commands 1 and 3 both point to this list, so a keyword added for one of them is taken by the
// other as well.
const remote_keyword_list kwl_3 = {3, kwl_3_items};
// The type tells what the second field points to: a keyword list here, elsewhere a
// remote_string_info, a remote_int_range or a remote_real_range. Nothing but the type tells them
// apart, so the two must be changed as a pair.
const remote_param_type params_4_types[] = {{REMOTE_PT_KEYWORD, &kwl_3}};
// The middle field is the number of parameters in the array behind it. The 0 in front is the same
// in every list here, whatever its length.
const remote_param_list params_4 = {0, 1, params_4_types};
// Command number, a 1 when a parameter list follows or a 0 when none does, and the list or null.
// The middle field does not count parameters: command 24 takes two and still has 1 here.
const remote_alternative cmd_5_alts[] = {{1, 1, &params_4}};
// The number in an object's name is a running count over all kinds of objects, not the command
// number: cmd_5 holds command 1 and cmd_6 holds command 2. To find a command by its number, look
// at the first field of the alternatives.
const remote_command cmd_5 = {1, cmd_5_alts};
const remote_alternative cmd_6_alts[] = {{2, 0, nullptr}};
const remote_command cmd_6 = {1, cmd_6_alts};
// A header that can be both set and asked has two items, the command form first. The two forms
// have numbers of their own, here 1 and 2, so the number alone tells which form was received.
const remote_item items_7[] = {{REMOTE_FORM_COMMAND, &cmd_5}, {REMOTE_FORM_QUERY, &cmd_6}};
// Same contents as params_4_types. Parameter lists are written out per command even when they are
// equal, while the keyword list behind them is shared, so another type for command 3 can be set
// here without touching command 1.
const remote_param_type params_8_types[] = {{REMOTE_PT_KEYWORD, &kwl_3}};
const remote_param_list params_8 = {0, 1, params_8_types};
const remote_alternative cmd_9_alts[] = {{3, 1, &params_8}};
const remote_command cmd_9 = {1, cmd_9_alts};
const remote_alternative cmd_10_alts[] = {{4, 0, nullptr}};
const remote_command cmd_10 = {1, cmd_10_alts};
const remote_item items_11[] = {{REMOTE_FORM_COMMAND, &cmd_9}, {REMOTE_FORM_QUERY, &cmd_10}};
const remote_alternative cmd_12_alts[] = {{5, 0, nullptr}};
const remote_command cmd_12 = {1, cmd_12_alts};
// Command form without a query. Command 5 also takes no parameter, so the header by itself is the
// whole message.
const remote_item items_13[] = {{REMOTE_FORM_COMMAND, &cmd_12}};
const remote_alternative cmd_14_alts[] = {{6, 0, nullptr}};
const remote_command cmd_14 = {1, cmd_14_alts};
const remote_item items_15[] = {{REMOTE_FORM_QUERY, &cmd_14}};
// The one string description in the tree. Commands 7, 8 and 9 all refer to it, so its value cannot
// be changed for one of them alone.
const remote_string_info str_16 = {12};
const remote_param_type params_17_types[] = {{REMOTE_PT_STRING, &str_16}};
const remote_param_list params_17 = {0, 1, params_17_types};
const remote_alternative cmd_18_alts[] = {{7, 1, &params_17}};
const remote_command cmd_18 = {1, cmd_18_alts};
// A query can take parameters too: the string is part of the question. Do not read a parameter
// list as the sign of a command that sets something; commands 7, 8 and 9 have no command form at
// all.
const remote_item items_19[] = {{REMOTE_FORM_QUERY, &cmd_18}};
const remote_param_type params_20_types[] = {{REMOTE_PT_STRING, &str_16}};
const remote_param_list params_20 = {0, 1, params_20_types};
const remote_alternative cmd_21_alts[] = {{8, 1, &params_20}};
const remote_command cmd_21 = {1, cmd_21_alts};
const remote_item items_22[] = {{REMOTE_FORM_QUERY, &cmd_21}};
const remote_param_type params_23_types[] = {{REMOTE_PT_STRING, &str_16}};
const remote_param_list params_23 = {0, 1, params_23_types};
const remote_alternative cmd_24_alts[] = {{9, 1, &params_23}};
const remote_command cmd_24 = {1, cmd_24_alts};
const remote_item items_25[] = {{REMOTE_FORM_QUERY, &cmd_24}};
// Commands 10 and 11 stand in the same node as 7 to 9 but take no parameter, so the flag is 0 and
// the list null. These two fields change together.
const remote_alternative cmd_26_alts[] = {{10, 0, nullptr}};
const remote_command cmd_26 = {1, cmd_26_alts};
const remote_item items_27[] = {{REMOTE_FORM_QUERY, &cmd_26}};
const remote_alternative cmd_28_alts[] = {{11, 0, nullptr}};
const remote_command cmd_28 = {1, cmd_28_alts};
const remote_item items_29[] = {{REMOTE_FORM_QUERY, &cmd_28}};
// An entry is a name, the number of items behind it and the items. The unmarked letters of the
// five names are C, DE, DI, S and SA, and they keep the entries apart when the optional letters
// are left out; a new entry needs unmarked letters that no other entry of the node has.
const remote_entry node_30_entries[] = {
    {"C\xCF\xD0\xD9", 1, items_19},
    {"DE\xCC\xC5\xD4\xC5", 1, items_22},
    {"DI\xD2\xC5\xC3\xD4\xCF\xD2\xD9", 1, items_25},
    {"S\xD0\xC1\xC3\xC5", 1, items_27},
    {"SA\xD6\xC5", 1, items_29},
};
// The 5 must equal the number of entries above. An entry added without raising it would lie
// outside the node, and a count that is too high would lead past the end of the array.
const remote_node node_30 = {5, node_30_entries};
// The step to a second level: the name that gets this item in node_302 leads on to the five names
// of node_30. There is no command or query item beside the node, so the first name alone stands
// for no command.
const remote_item items_31[] = {{REMOTE_FORM_NODE, &node_30}};
// The 32 entries have the codes 30 to 61 without a gap. A and C are also in kwl_61, where they
// have the codes 26 and 27, so a spelling has a code only together with the list it was found in.
const remote_keyword_item kwl_32_items[] = {{"A", 30}, {"C", 31}, {"L\xC9\xCE", 32}, {"F20", 33}, {"F25", 34}, {"F31_5", 35}, {"F40", 36}, {"F50", 37}, {"F63", 38}, {"F80", 39}, {"F100", 40}, {"F125", 41}, {"F160", 42}, {"F200", 43}, {"F250", 44}, {"F315", 45}, {"F400", 46}, {"F500", 47}, {"F630", 48}, {"F800", 49}, {"F1K", 50}, {"F1K25", 51}, {"F1K6", 52}, {"F2K", 53}, {"F2K5", 54}, {"F3K15", 55}, {"F4K", 56}, {"F5K", 57}, {"F6K3", 58}, {"F8K", 59}, {"F10K", 60}, {"F12K5", 61}};
const remote_keyword_list kwl_32 = {32, kwl_32_items};
const remote_param_type params_33_types[] = {{REMOTE_PT_KEYWORD, &kwl_32}};
const remote_param_list params_33 = {0, 1, params_33_types};
const remote_alternative cmd_34_alts[] = {{12, 1, &params_33}};
const remote_command cmd_34 = {1, cmd_34_alts};
const remote_alternative cmd_35_alts[] = {{13, 0, nullptr}};
const remote_command cmd_35 = {1, cmd_35_alts};
// Commands 12 and 13 are one header, set with a keyword of kwl_32 and asked without a parameter.
// The answer to a query is not described in the tree, which holds what can be received.
const remote_item items_36[] = {{REMOTE_FORM_COMMAND, &cmd_34}, {REMOTE_FORM_QUERY, &cmd_35}};
// Codes 21 to 25. Unmarked letters give P_C, P_L, R_A, R_C and R_L, so here the letter after the
// underscore is needed to tell the entries apart and must never be marked optional.
const remote_keyword_item kwl_37_items[] = {{"P\xC5\xC1\xCB_C", 21}, {"P\xC5\xC1\xCB_L", 22}, {"R\xCD\xD3_A", 23}, {"R\xCD\xD3_C", 24}, {"R\xCD\xD3_L", 25}};
const remote_keyword_list kwl_37 = {5, kwl_37_items};
const remote_param_type params_38_types[] = {{REMOTE_PT_KEYWORD, &kwl_37}};
const remote_param_list params_38 = {0, 1, params_38_types};
const remote_alternative cmd_39_alts[] = {{14, 1, &params_38}};
const remote_command cmd_39 = {1, cmd_39_alts};
const remote_alternative cmd_40_alts[] = {{15, 0, nullptr}};
const remote_command cmd_40 = {1, cmd_40_alts};
const remote_item items_41[] = {{REMOTE_FORM_COMMAND, &cmd_39}, {REMOTE_FORM_QUERY, &cmd_40}};
// Command 16 takes the same 32 keywords as command 12, while command 14 between them has the
// shorter kwl_37. An edit of kwl_32 therefore reaches two headers, and both should be checked.
const remote_param_type params_42_types[] = {{REMOTE_PT_KEYWORD, &kwl_32}};
const remote_param_list params_42 = {0, 1, params_42_types};
const remote_alternative cmd_43_alts[] = {{16, 1, &params_42}};
const remote_command cmd_43 = {1, cmd_43_alts};
const remote_alternative cmd_44_alts[] = {{17, 0, nullptr}};
const remote_command cmd_44 = {1, cmd_44_alts};
const remote_item items_45[] = {{REMOTE_FORM_COMMAND, &cmd_43}, {REMOTE_FORM_QUERY, &cmd_44}};
// Codes 17 to 19. The first two spellings come back later with other codes: the first as 82 in
// kwl_277, the second as 100 in kwl_260. Code that handles command 18 must compare with 17 and 18,
// not with those.
const remote_keyword_item kwl_46_items[] = {{"OF\xC6", 17}, {"S\xC8\xCF\xD2\xD4", 18}, {"L\xCF\xCE\xC7", 19}};
const remote_keyword_list kwl_46 = {3, kwl_46_items};
const remote_param_type params_47_types[] = {{REMOTE_PT_KEYWORD, &kwl_46}};
const remote_param_list params_47 = {0, 1, params_47_types};
const remote_alternative cmd_48_alts[] = {{18, 1, &params_47}};
const remote_command cmd_48 = {1, cmd_48_alts};
const remote_alternative cmd_49_alts[] = {{19, 0, nullptr}};
const remote_command cmd_49 = {1, cmd_49_alts};
const remote_item items_50[] = {{REMOTE_FORM_COMMAND, &cmd_48}, {REMOTE_FORM_QUERY, &cmd_49}};
const remote_alternative cmd_51_alts[] = {{20, 0, nullptr}};
const remote_command cmd_51 = {1, cmd_51_alts};
// Query form only, with no parameter: command 20 can be asked but there is no item that would set
// it.
const remote_item items_52[] = {{REMOTE_FORM_QUERY, &cmd_51}};
// In a range the upper bound stands first and the lower one second, so this is 1 to 17. Writing
// the bounds in the usual order would give a range with its ends exchanged.
const remote_int_range int_53 = {17, 1};
const remote_param_type params_54_types[] = {{REMOTE_PT_INT, &int_53}};
const remote_param_list params_54 = {0, 1, params_54_types};
// Codes 0 to 16, the first 17 places of kv5102_keyword_codes and in the same order. The list is as
// long as the integer range int_53, but that range begins at 1 and the codes at 0, so the two sets
// of numbers are not interchangeable.
const remote_keyword_item kwl_55_items[] = {{"ON\xCF\xC6\xC6", 0}, {"CA\xCC\xC9\xC2\xD2\xC1\xD4\xC5", 1}, {"SY\xD3\xD4\xC5\xCD", 2}, {"DA\xD4\xC1", 3}, {"RA\xCE\xC7\xC5", 4}, {"SE\xD4\xD5\xD0", 5}, {"UP", 6}, {"DO\xD7\xCE", 7}, {"LE\xC6\xD4", 8}, {"RI\xC7\xC8\xD4", 9}, {"R\xC5\xD3\xC5\xD4_S\xD4\xC1\xD2\xD4", 10}, {"P\xC1\xD5\xD3\xC5_C\xCF\xCE\xD4", 11}, {"ME\xC1\xD3\xD5\xD2\xC5", 12}, {"S\xCF\xC6\xD4_L\xC5\xC6\xD4", 13}, {"S\xCF\xC6\xD4_R\xC9\xC7\xC8\xD4", 14}, {"LI\xC7\xC8\xD4", 15}, {"M\xC1\xD3\xD4\xC5\xD2_R\xC5\xD3\xC5\xD4", 16}};
const remote_keyword_list kwl_55 = {17, kwl_55_items};
const remote_param_type params_56_types[] = {{REMOTE_PT_KEYWORD, &kwl_55}};
const remote_param_list params_56 = {0, 1, params_56_types};
// Two ways to write the parameter of one header: an integer gives command 21 and a keyword gives
// command 22. The separate numbers let the receiver know whether it got a value from 1 to 17 or a
// keyword code from 0 to 16.
const remote_alternative cmd_57_alts[] = {{21, 1, &params_54}, {22, 1, &params_56}};
const remote_command cmd_57 = {2, cmd_57_alts};
const remote_item items_58[] = {{REMOTE_FORM_COMMAND, &cmd_57}};
const remote_alternative cmd_59_alts[] = {{23, 0, nullptr}};
const remote_command cmd_59 = {1, cmd_59_alts};
const remote_item items_60[] = {{REMOTE_FORM_QUERY, &cmd_59}};
// First parameter of the six queries 24 to 29. The codes are 26 to 29, so A is 26 here although
// the same letter is 30 in kwl_32.
const remote_keyword_item kwl_61_items[] = {{"A", 26}, {"C", 27}, {"L\xC9\xCE", 28}, {"O\xC3\xD4\xC1\xD6\xC5", 29}};
const remote_keyword_list kwl_61 = {4, kwl_61_items};
// Second parameter of the queries 24, 27, 28 and 29, and later the one parameter of command 105. A
// fourth choice is needed by command 75 alone, which is why kwl_208 exists beside this list.
const remote_keyword_item kwl_62_items[] = {{"F\xC1\xD3\xD4", 62}, {"S\xCC\xCF\xD7", 63}, {"I\xCD\xD0\xD5\xCC\xD3\xC5", 64}};
const remote_keyword_list kwl_62 = {3, kwl_62_items};
// Order matters: the first place takes a keyword of kwl_61 and the second one of kwl_62. C is
// accepted in the first place but not in the second.
const remote_param_type params_63_types[] = {{REMOTE_PT_KEYWORD, &kwl_61}, {REMOTE_PT_KEYWORD, &kwl_62}};
const remote_param_list params_63 = {0, 2, params_63_types};
const remote_alternative cmd_64_alts[] = {{24, 1, &params_63}};
const remote_command cmd_64 = {1, cmd_64_alts};
const remote_item items_65[] = {{REMOTE_FORM_QUERY, &cmd_64}};
// Queries 25 and 26 have one parameter, where their neighbours 24 and 27 have two. The second
// keyword is therefore not part of these headers and would be one parameter too many.
const remote_param_type params_66_types[] = {{REMOTE_PT_KEYWORD, &kwl_61}};
const remote_param_list params_66 = {0, 1, params_66_types};
const remote_alternative cmd_67_alts[] = {{25, 1, &params_66}};
const remote_command cmd_67 = {1, cmd_67_alts};
const remote_item items_68[] = {{REMOTE_FORM_QUERY, &cmd_67}};
const remote_param_type params_69_types[] = {{REMOTE_PT_KEYWORD, &kwl_61}};
const remote_param_list params_69 = {0, 1, params_69_types};
const remote_alternative cmd_70_alts[] = {{26, 1, &params_69}};
const remote_command cmd_70 = {1, cmd_70_alts};
const remote_item items_71[] = {{REMOTE_FORM_QUERY, &cmd_70}};
const remote_param_type params_72_types[] = {{REMOTE_PT_KEYWORD, &kwl_61}, {REMOTE_PT_KEYWORD, &kwl_62}};
const remote_param_list params_72 = {0, 2, params_72_types};
const remote_alternative cmd_73_alts[] = {{27, 1, &params_72}};
const remote_command cmd_73 = {1, cmd_73_alts};
const remote_item items_74[] = {{REMOTE_FORM_QUERY, &cmd_73}};
const remote_param_type params_75_types[] = {{REMOTE_PT_KEYWORD, &kwl_61}, {REMOTE_PT_KEYWORD, &kwl_62}};
const remote_param_list params_75 = {0, 2, params_75_types};
const remote_alternative cmd_76_alts[] = {{28, 1, &params_75}};
const remote_command cmd_76 = {1, cmd_76_alts};
const remote_item items_77[] = {{REMOTE_FORM_QUERY, &cmd_76}};
const remote_param_type params_78_types[] = {{REMOTE_PT_KEYWORD, &kwl_61}, {REMOTE_PT_KEYWORD, &kwl_62}};
const remote_param_list params_78 = {0, 2, params_78_types};
const remote_alternative cmd_79_alts[] = {{29, 1, &params_78}};
const remote_command cmd_79 = {1, cmd_79_alts};
const remote_item items_80[] = {{REMOTE_FORM_QUERY, &cmd_79}};
// From here to command 36 the queries have no parameters, so their alternatives differ in the
// number alone.
const remote_alternative cmd_81_alts[] = {{30, 0, nullptr}};
const remote_command cmd_81 = {1, cmd_81_alts};
const remote_item items_82[] = {{REMOTE_FORM_QUERY, &cmd_81}};
const remote_alternative cmd_83_alts[] = {{31, 0, nullptr}};
const remote_command cmd_83 = {1, cmd_83_alts};
const remote_item items_84[] = {{REMOTE_FORM_QUERY, &cmd_83}};
const remote_alternative cmd_85_alts[] = {{32, 0, nullptr}};
const remote_command cmd_85 = {1, cmd_85_alts};
const remote_item items_86[] = {{REMOTE_FORM_QUERY, &cmd_85}};
const remote_alternative cmd_87_alts[] = {{33, 0, nullptr}};
const remote_command cmd_87 = {1, cmd_87_alts};
const remote_item items_88[] = {{REMOTE_FORM_QUERY, &cmd_87}};
const remote_alternative cmd_89_alts[] = {{34, 0, nullptr}};
const remote_command cmd_89 = {1, cmd_89_alts};
const remote_item items_90[] = {{REMOTE_FORM_QUERY, &cmd_89}};
const remote_alternative cmd_91_alts[] = {{35, 0, nullptr}};
const remote_command cmd_91 = {1, cmd_91_alts};
const remote_item items_92[] = {{REMOTE_FORM_QUERY, &cmd_91}};
const remote_alternative cmd_93_alts[] = {{36, 0, nullptr}};
const remote_command cmd_93 = {1, cmd_93_alts};
const remote_item items_94[] = {{REMOTE_FORM_QUERY, &cmd_93}};
// The 14 entries each have one item, a query, and stand in the order of their commands, 23 to 36.
// Three names begin alike, with the unmarked letters LP, LPK and LPKM, so a name has to be
// compared to its end: finding LP at the start does not settle which entry is meant.
const remote_entry node_95_entries[] = {
    {"EL\xC1\xD0\xD3\xC5\xC4", 1, items_60},
    {"I\xCE\xD3\xD4", 1, items_65},
    {"LE\xD1", 1, items_68},
    {"LI\xC5\xD1", 1, items_71},
    {"LMA\xD8", 1, items_74},
    {"LMI\xCE", 1, items_77},
    {"LP", 1, items_80},
    {"LPK", 1, items_82},
    {"LPKM\xC1\xD8", 1, items_84},
    {"N\xCF_P\xC5\xC1\xCB\xD3", 1, items_86},
    {"O\xD6\xC5\xD2\xCC\xCF\xC1\xC4", 1, items_88},
    {"S\xD4\xC1\xD2\xD4_D\xC1\xD4\xC5", 1, items_90},
    {"S\xD4\xC1\xD2\xD4_T\xC9\xCD\xC5", 1, items_92},
    {"U\xCE\xC4\xC5\xD2\xD2\xC1\xCE\xC7\xC5", 1, items_94},
};
// Fourteen entries for commands 23 to 36, as 36 - 23 + 1 = 14. The same sum is a quick check after
// an entry has been added.
const remote_node node_95 = {14, node_95_entries};
const remote_item items_96[] = {{REMOTE_FORM_NODE, &node_95}};
const remote_alternative cmd_97_alts[] = {{37, 0, nullptr}};
const remote_command cmd_97 = {1, cmd_97_alts};
// Command 37 is a single command form; there is no query beside it.
const remote_item items_98[] = {{REMOTE_FORM_COMMAND, &cmd_97}};
// Upper bound 140, lower bound 80. The tree limits the value to this span but says nothing about
// steps inside it, so a finer rule has to be kept by whatever carries out command 38.
const remote_int_range int_99 = {140, 80};
const remote_param_type params_100_types[] = {{REMOTE_PT_INT, &int_99}};
const remote_param_list params_100 = {0, 1, params_100_types};
const remote_alternative cmd_101_alts[] = {{38, 1, &params_100}};
const remote_command cmd_101 = {1, cmd_101_alts};
const remote_alternative cmd_102_alts[] = {{39, 0, nullptr}};
const remote_command cmd_102 = {1, cmd_102_alts};
const remote_item items_103[] = {{REMOTE_FORM_COMMAND, &cmd_101}, {REMOTE_FORM_QUERY, &cmd_102}};
const remote_alternative cmd_104_alts[] = {{40, 0, nullptr}};
const remote_command cmd_104 = {1, cmd_104_alts};
const remote_item items_105[] = {{REMOTE_FORM_COMMAND, &cmd_104}};
// The list is not in the order of the codes: 92 comes before 91. The code has to be taken from the
// entry and not worked out from its place in the list. The commands 41, 45, 49 and 53 share this
// list.
const remote_keyword_item kwl_106_items[] = {{"C\xD5\xD2\xD2\xC5\xCE\xD4_K\xD6", 92}, {"N\xCF\xCE\xC5", 91}};
const remote_keyword_list kwl_106 = {2, kwl_106_items};
const remote_param_type params_107_types[] = {{REMOTE_PT_KEYWORD, &kwl_106}};
const remote_param_list params_107 = {0, 1, params_107_types};
const remote_alternative cmd_108_alts[] = {{41, 1, &params_107}};
const remote_command cmd_108 = {1, cmd_108_alts};
const remote_item items_109[] = {{REMOTE_FORM_COMMAND, &cmd_108}};
// Values 1 to 4. Five commands use this one range: 42, 46, 50 and 54 in the four blocks below, and
// 102. Raising the limit for one raises it for the others.
const remote_int_range int_110 = {4, 1};
const remote_param_type params_111_types[] = {{REMOTE_PT_INT, &int_110}};
const remote_param_list params_111 = {0, 1, params_111_types};
const remote_alternative cmd_112_alts[] = {{42, 1, &params_111}};
const remote_command cmd_112 = {1, cmd_112_alts};
const remote_item items_113[] = {{REMOTE_FORM_COMMAND, &cmd_112}};
// This range and the next four bound the six integers of params_119_types. They are shared by the
// commands 43, 47, 51, 55 and 110, so the five accept exactly the same values.
const remote_int_range int_114 = {30000, -30000};
// Besides being the second of the six integers, this range of 1 to 12 is the first parameter of
// commands 75 and 76. A change made for those two would also change the six-integer lists; give
// them a range of their own first.
const remote_int_range int_115 = {12, 1};
const remote_int_range int_116 = {31, 1};
const remote_int_range int_117 = {23, 0};
// The range 0 to 59 closes the six-integer lists twice and is also used by the commands 69, 71 and
// 95, so it is the most shared range of the tree and the riskiest to edit.
const remote_int_range int_118 = {59, 0};
// Six integers in a fixed order, the last two with the same range. Each is bounded on its own: 2
// in the second place and 31 in the third are both within range. A rule that joins two places
// cannot be expressed in this table.
const remote_param_type params_119_types[] = {{REMOTE_PT_INT, &int_114}, {REMOTE_PT_INT, &int_115}, {REMOTE_PT_INT, &int_116}, {REMOTE_PT_INT, &int_117}, {REMOTE_PT_INT, &int_118}, {REMOTE_PT_INT, &int_118}};
const remote_param_list params_119 = {0, 6, params_119_types};
const remote_alternative cmd_120_alts[] = {{43, 1, &params_119}};
const remote_command cmd_120 = {1, cmd_120_alts};
const remote_item items_121[] = {{REMOTE_FORM_COMMAND, &cmd_120}};
// First of four nodes with the same three names. They differ in the command numbers behind the
// names, which is how a receiver knows which of the four blocks was addressed without looking at
// the path.
const remote_entry node_122_entries[] = {
    {"A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", 1, items_109},
    {"S\xC5\xD4\xD5\xD0_N\xCF", 1, items_113},
    {"T\xC9\xCD\xC5", 1, items_121},
};
const remote_node node_122 = {3, node_122_entries};
const remote_alternative cmd_123_alts[] = {{44, 0, nullptr}};
const remote_command cmd_123 = {1, cmd_123_alts};
// This header is a branch and a question at once: followed by one of the three names it leads to
// commands 41 to 43, and asked by itself it is query 44. The node stands first, and so the number
// of the query comes after those of its three names.
const remote_item items_124[] = {{REMOTE_FORM_NODE, &node_122}, {REMOTE_FORM_QUERY, &cmd_123}};
const remote_param_type params_125_types[] = {{REMOTE_PT_KEYWORD, &kwl_106}};
const remote_param_list params_125 = {0, 1, params_125_types};
const remote_alternative cmd_126_alts[] = {{45, 1, &params_125}};
const remote_command cmd_126 = {1, cmd_126_alts};
// Second block. Block n starts at command 41 + 4 * (n - 1), so block 2 starts at 45, has 46 and 47
// for the other two names and 48 for the query.
const remote_item items_127[] = {{REMOTE_FORM_COMMAND, &cmd_126}};
const remote_param_type params_128_types[] = {{REMOTE_PT_INT, &int_110}};
const remote_param_list params_128 = {0, 1, params_128_types};
const remote_alternative cmd_129_alts[] = {{46, 1, &params_128}};
const remote_command cmd_129 = {1, cmd_129_alts};
const remote_item items_130[] = {{REMOTE_FORM_COMMAND, &cmd_129}};
// The list belongs to command 47 alone, but its ranges are the ones of command 43. Pointing an
// entry to another range changes this block only; editing the range changes all four blocks and
// command 110.
const remote_param_type params_131_types[] = {{REMOTE_PT_INT, &int_114}, {REMOTE_PT_INT, &int_115}, {REMOTE_PT_INT, &int_116}, {REMOTE_PT_INT, &int_117}, {REMOTE_PT_INT, &int_118}, {REMOTE_PT_INT, &int_118}};
const remote_param_list params_131 = {0, 6, params_131_types};
const remote_alternative cmd_132_alts[] = {{47, 1, &params_131}};
const remote_command cmd_132 = {1, cmd_132_alts};
const remote_item items_133[] = {{REMOTE_FORM_COMMAND, &cmd_132}};
const remote_entry node_134_entries[] = {
    {"A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", 1, items_127},
    {"S\xC5\xD4\xD5\xD0_N\xCF", 1, items_130},
    {"T\xC9\xCD\xC5", 1, items_133},
};
const remote_node node_134 = {3, node_134_entries};
const remote_alternative cmd_135_alts[] = {{48, 0, nullptr}};
const remote_command cmd_135 = {1, cmd_135_alts};
// The query for the whole second block, command 48, takes no parameter, as the block is already
// chosen by the name in node_290.
const remote_item items_136[] = {{REMOTE_FORM_NODE, &node_134}, {REMOTE_FORM_QUERY, &cmd_135}};
const remote_param_type params_137_types[] = {{REMOTE_PT_KEYWORD, &kwl_106}};
const remote_param_list params_137 = {0, 1, params_137_types};
const remote_alternative cmd_138_alts[] = {{49, 1, &params_137}};
const remote_command cmd_138 = {1, cmd_138_alts};
const remote_item items_139[] = {{REMOTE_FORM_COMMAND, &cmd_138}};
const remote_param_type params_140_types[] = {{REMOTE_PT_INT, &int_110}};
const remote_param_list params_140 = {0, 1, params_140_types};
const remote_alternative cmd_141_alts[] = {{50, 1, &params_140}};
const remote_command cmd_141 = {1, cmd_141_alts};
const remote_item items_142[] = {{REMOTE_FORM_COMMAND, &cmd_141}};
const remote_param_type params_143_types[] = {{REMOTE_PT_INT, &int_114}, {REMOTE_PT_INT, &int_115}, {REMOTE_PT_INT, &int_116}, {REMOTE_PT_INT, &int_117}, {REMOTE_PT_INT, &int_118}, {REMOTE_PT_INT, &int_118}};
const remote_param_list params_143 = {0, 6, params_143_types};
const remote_alternative cmd_144_alts[] = {{51, 1, &params_143}};
const remote_command cmd_144 = {1, cmd_144_alts};
const remote_item items_145[] = {{REMOTE_FORM_COMMAND, &cmd_144}};
// Third block, with 49, 50 and 51 behind the three names. Putting a further name into one block
// would shift all later command numbers and break the step of four between the blocks.
const remote_entry node_146_entries[] = {
    {"A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", 1, items_139},
    {"S\xC5\xD4\xD5\xD0_N\xCF", 1, items_142},
    {"T\xC9\xCD\xC5", 1, items_145},
};
const remote_node node_146 = {3, node_146_entries};
const remote_alternative cmd_147_alts[] = {{52, 0, nullptr}};
const remote_command cmd_147 = {1, cmd_147_alts};
// Command 52 closes the third block: 41 + 4 * 2 = 49 is its first number and 49 + 3 = 52 its
// query.
const remote_item items_148[] = {{REMOTE_FORM_NODE, &node_146}, {REMOTE_FORM_QUERY, &cmd_147}};
const remote_param_type params_149_types[] = {{REMOTE_PT_KEYWORD, &kwl_106}};
const remote_param_list params_149 = {0, 1, params_149_types};
const remote_alternative cmd_150_alts[] = {{53, 1, &params_149}};
const remote_command cmd_150 = {1, cmd_150_alts};
const remote_item items_151[] = {{REMOTE_FORM_COMMAND, &cmd_150}};
const remote_param_type params_152_types[] = {{REMOTE_PT_INT, &int_110}};
const remote_param_list params_152 = {0, 1, params_152_types};
const remote_alternative cmd_153_alts[] = {{54, 1, &params_152}};
const remote_command cmd_153 = {1, cmd_153_alts};
const remote_item items_154[] = {{REMOTE_FORM_COMMAND, &cmd_153}};
const remote_param_type params_155_types[] = {{REMOTE_PT_INT, &int_114}, {REMOTE_PT_INT, &int_115}, {REMOTE_PT_INT, &int_116}, {REMOTE_PT_INT, &int_117}, {REMOTE_PT_INT, &int_118}, {REMOTE_PT_INT, &int_118}};
const remote_param_list params_155 = {0, 6, params_155_types};
const remote_alternative cmd_156_alts[] = {{55, 1, &params_155}};
const remote_command cmd_156 = {1, cmd_156_alts};
const remote_item items_157[] = {{REMOTE_FORM_COMMAND, &cmd_156}};
// Fourth block, with 53 to 55. The three items must be those built just above; taking items_139
// here by mistake would compile and quietly send the fourth block's keyword to command 49 of the
// third.
const remote_entry node_158_entries[] = {
    {"A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", 1, items_151},
    {"S\xC5\xD4\xD5\xD0_N\xCF", 1, items_154},
    {"T\xC9\xCD\xC5", 1, items_157},
};
const remote_node node_158 = {3, node_158_entries};
const remote_alternative cmd_159_alts[] = {{56, 0, nullptr}};
const remote_command cmd_159 = {1, cmd_159_alts};
// With query 56 the four blocks are complete: 4 * 4 = 16 commands, from 41 to 56.
const remote_item items_160[] = {{REMOTE_FORM_NODE, &node_158}, {REMOTE_FORM_QUERY, &cmd_159}};
// Codes 87 and 88. These two are also the first entries of kwl_171, with the same codes, so
// commands 57 and 61 deliver the same code for the same word.
const remote_keyword_item kwl_161_items[] = {{"O\xD5\xD4", 87}, {"I\xCE", 88}};
const remote_keyword_list kwl_161 = {2, kwl_161_items};
const remote_param_type params_162_types[] = {{REMOTE_PT_KEYWORD, &kwl_161}};
const remote_param_list params_162 = {0, 1, params_162_types};
const remote_alternative cmd_163_alts[] = {{57, 1, &params_162}};
const remote_command cmd_163 = {1, cmd_163_alts};
const remote_alternative cmd_164_alts[] = {{58, 0, nullptr}};
const remote_command cmd_164 = {1, cmd_164_alts};
const remote_item items_165[] = {{REMOTE_FORM_COMMAND, &cmd_163}, {REMOTE_FORM_QUERY, &cmd_164}};
// In long keywords the underscores and digits stay unmarked. What remains without the optional
// letters is L_F_W and D_1_F_W, so the underscores are part of the keyword in either spelling.
const remote_keyword_item kwl_166_items[] = {{"L\xC9\xCE\xC5\xC1\xD2_F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", 85}, {"D\xC5\xD4\xC5\xC3\xD4\xCF\xD2_1_F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", 86}};
const remote_keyword_list kwl_166 = {2, kwl_166_items};
const remote_param_type params_167_types[] = {{REMOTE_PT_KEYWORD, &kwl_166}};
const remote_param_list params_167 = {0, 1, params_167_types};
const remote_alternative cmd_168_alts[] = {{59, 1, &params_167}};
const remote_command cmd_168 = {1, cmd_168_alts};
const remote_alternative cmd_169_alts[] = {{60, 0, nullptr}};
const remote_command cmd_169 = {1, cmd_169_alts};
const remote_item items_170[] = {{REMOTE_FORM_COMMAND, &cmd_168}, {REMOTE_FORM_QUERY, &cmd_169}};
// The two entries of kwl_161 and two more, codes 87 to 90. The unmarked letters are O, I, T_I and
// T_O. Command 57 does not accept the last two, which is why the lists are separate.
const remote_keyword_item kwl_171_items[] = {{"O\xD5\xD4", 87}, {"I\xCE", 88}, {"T\xD2\xC9\xC7\xC7\xC5\xD2_I\xCE", 89}, {"T\xD2\xC9\xC7\xC7\xC5\xD2_O\xD5\xD4", 90}};
const remote_keyword_list kwl_171 = {4, kwl_171_items};
const remote_param_type params_172_types[] = {{REMOTE_PT_KEYWORD, &kwl_171}};
const remote_param_list params_172 = {0, 1, params_172_types};
const remote_alternative cmd_173_alts[] = {{61, 1, &params_172}};
const remote_command cmd_173 = {1, cmd_173_alts};
const remote_alternative cmd_174_alts[] = {{62, 0, nullptr}};
const remote_command cmd_174 = {1, cmd_174_alts};
const remote_item items_175[] = {{REMOTE_FORM_COMMAND, &cmd_173}, {REMOTE_FORM_QUERY, &cmd_174}};
// The first spelling is also the name of a header in node_302. The two do not clash: header names
// are looked up in nodes and have no code, while this one is a parameter with code 95.
const remote_keyword_item kwl_176_items[] = {{"F\xC9\xCC\xC5", 95}, {"I\xCE\xD4\xC5\xD2\xC6\xC1\xC3\xC5", 96}};
const remote_keyword_list kwl_176 = {2, kwl_176_items};
const remote_param_type params_177_types[] = {{REMOTE_PT_KEYWORD, &kwl_176}};
const remote_param_list params_177 = {0, 1, params_177_types};
const remote_alternative cmd_178_alts[] = {{63, 1, &params_177}};
const remote_command cmd_178 = {1, cmd_178_alts};
const remote_alternative cmd_179_alts[] = {{64, 0, nullptr}};
const remote_command cmd_179 = {1, cmd_179_alts};
const remote_item items_180[] = {{REMOTE_FORM_COMMAND, &cmd_178}, {REMOTE_FORM_QUERY, &cmd_179}};
// Lower bound 4 and upper bound 5, so just two integers are accepted. A range is used here instead
// of a keyword list because the values are written as numbers.
const remote_int_range int_181 = {5, 4};
const remote_param_type params_182_types[] = {{REMOTE_PT_INT, &int_181}};
const remote_param_list params_182 = {0, 1, params_182_types};
const remote_alternative cmd_183_alts[] = {{65, 1, &params_182}};
const remote_command cmd_183 = {1, cmd_183_alts};
const remote_alternative cmd_184_alts[] = {{66, 0, nullptr}};
const remote_command cmd_184 = {1, cmd_184_alts};
const remote_item items_185[] = {{REMOTE_FORM_COMMAND, &cmd_183}, {REMOTE_FORM_QUERY, &cmd_184}};
// Codes 97 and 98, set by command 67. The query, command 68, has no parameter.
const remote_keyword_item kwl_186_items[] = {{"C\xCF\xCE\xD4\xC9\xCE\xD5\xCF\xD5\xD3", 97}, {"P\xD2\xC5\xD3\xC5\xD4", 98}};
const remote_keyword_list kwl_186 = {2, kwl_186_items};
const remote_param_type params_187_types[] = {{REMOTE_PT_KEYWORD, &kwl_186}};
const remote_param_list params_187 = {0, 1, params_187_types};
const remote_alternative cmd_188_alts[] = {{67, 1, &params_187}};
const remote_command cmd_188 = {1, cmd_188_alts};
const remote_alternative cmd_189_alts[] = {{68, 0, nullptr}};
const remote_command cmd_189 = {1, cmd_189_alts};
const remote_item items_190[] = {{REMOTE_FORM_COMMAND, &cmd_188}, {REMOTE_FORM_QUERY, &cmd_189}};
// Upper limit of the first of three integers; the other two go from 0 to 59. Zero is allowed in
// all three places, so 0, 0, 0 is within the ranges and has to be dealt with by whatever carries
// out command 69.
const remote_int_range int_191 = {7440, 0};
const remote_param_type params_192_types[] = {{REMOTE_PT_INT, &int_191}, {REMOTE_PT_INT, &int_118}, {REMOTE_PT_INT, &int_118}};
const remote_param_list params_192 = {0, 3, params_192_types};
const remote_alternative cmd_193_alts[] = {{69, 1, &params_192}};
const remote_command cmd_193 = {1, cmd_193_alts};
const remote_alternative cmd_194_alts[] = {{70, 0, nullptr}};
const remote_command cmd_194 = {1, cmd_194_alts};
const remote_item items_195[] = {{REMOTE_FORM_COMMAND, &cmd_193}, {REMOTE_FORM_QUERY, &cmd_194}};
// The range reaches 60 and not 59, unlike int_118 in the second place. As the two are bounded
// separately, 60 together with 59 is within range too.
const remote_int_range int_196 = {60, 0};
const remote_param_type params_197_types[] = {{REMOTE_PT_INT, &int_196}, {REMOTE_PT_INT, &int_118}};
const remote_param_list params_197 = {0, 2, params_197_types};
const remote_alternative cmd_198_alts[] = {{71, 1, &params_197}};
const remote_command cmd_198 = {1, cmd_198_alts};
const remote_alternative cmd_199_alts[] = {{72, 0, nullptr}};
const remote_command cmd_199 = {1, cmd_199_alts};
const remote_item items_200[] = {{REMOTE_FORM_COMMAND, &cmd_198}, {REMOTE_FORM_QUERY, &cmd_199}};
// Command 73 takes a single integer from 0 to 999, where command 71, its near namesake, takes two.
// Code shared by the two headers must not expect the same number of parameters.
const remote_int_range int_201 = {999, 0};
const remote_param_type params_202_types[] = {{REMOTE_PT_INT, &int_201}};
const remote_param_list params_202 = {0, 1, params_202_types};
const remote_alternative cmd_203_alts[] = {{73, 1, &params_202}};
const remote_command cmd_203 = {1, cmd_203_alts};
const remote_alternative cmd_204_alts[] = {{74, 0, nullptr}};
const remote_command cmd_204 = {1, cmd_204_alts};
const remote_item items_205[] = {{REMOTE_FORM_COMMAND, &cmd_203}, {REMOTE_FORM_QUERY, &cmd_204}};
// The codes run from 103 to 138 with gaps: 105, 109 to 111 and 120 to 124, for example, are in
// kv5102_keyword_codes but are not accepted here. None of these spellings has optional letters, so
// they have to be given in full.
const remote_keyword_item kwl_206_items[] = {{"LMAX", 103}, {"LMIN", 104}, {"LTM5", 106}, {"LEQ", 107}, {"LIEQ", 108}, {"LAV", 112}, {"LN01", 113}, {"LN02", 114}, {"LN03", 115}, {"LN04", 116}, {"LN05", 117}, {"LN06", 118}, {"LN07", 119}, {"OVERLOAD", 125}, {"UNDERRANGE", 126}, {"PEAKS", 127}, {"PKMAX", 129}, {"AUX1", 130}, {"AUX2", 131}, {"L_LOG_NO", 134}, {"NOPAR", 138}};
const remote_keyword_list kwl_206 = {21, kwl_206_items};
// Codes 139 to 141, the last three of kv5102_keyword_codes. Unmarked letters give DET_N, DET_1 and
// DET_2.
const remote_keyword_item kwl_207_items[] = {{"DET\xC5\xC3\xD4\xCF\xD2_N\xCF\xCE\xC5", 139}, {"DET\xC5\xC3\xD4\xCF\xD2_1", 140}, {"DET\xC5\xC3\xD4\xCF\xD2_2", 141}};
const remote_keyword_list kwl_207 = {3, kwl_207_items};
// The three entries of kwl_62 with the same codes, and code 65 as a fourth. Keep the first three
// equal in both lists, so that a word means the same code wherever it is accepted.
const remote_keyword_item kwl_208_items[] = {{"F\xC1\xD3\xD4", 62}, {"S\xCC\xCF\xD7", 63}, {"I\xCD\xD0\xD5\xCC\xD3\xC5", 64}, {"N\xCF\xCE\xC5", 65}};
const remote_keyword_list kwl_208 = {4, kwl_208_items};
// Four parameters: an integer from 1 to 12, then one keyword from each of three lists. All four
// belong to the list, also when a keyword such as NOPAR stands in the second place; the table has
// no shorter alternative.
const remote_param_type params_209_types[] = {{REMOTE_PT_INT, &int_115}, {REMOTE_PT_KEYWORD, &kwl_206}, {REMOTE_PT_KEYWORD, &kwl_207}, {REMOTE_PT_KEYWORD, &kwl_208}};
const remote_param_list params_209 = {0, 4, params_209_types};
const remote_alternative cmd_210_alts[] = {{75, 1, &params_209}};
const remote_command cmd_210 = {1, cmd_210_alts};
// The query needs the integer as well, as there are twelve places to ask about. It leaves out the
// three keywords, which are what is being asked for.
const remote_param_type params_211_types[] = {{REMOTE_PT_INT, &int_115}};
const remote_param_list params_211 = {0, 1, params_211_types};
const remote_alternative cmd_212_alts[] = {{76, 1, &params_211}};
const remote_command cmd_212 = {1, cmd_212_alts};
// Unlike most pairs, both forms have parameters here: command 75 takes four and query 76 takes
// one.
const remote_item items_213[] = {{REMOTE_FORM_COMMAND, &cmd_210}, {REMOTE_FORM_QUERY, &cmd_212}};
// Values 1 to 3, for the shorter counterpart of commands 75 and 76. The separate range keeps 4 to
// 12 out of commands 77 and 78.
const remote_int_range int_214 = {3, 1};
// Four of the 21 keywords of kwl_206, with unchanged codes: 107, 130, 131 and 138. A receiver can
// therefore treat the codes of commands 75 and 77 alike.
const remote_keyword_item kwl_215_items[] = {{"LEQ", 107}, {"AUX1", 130}, {"AUX2", 131}, {"NOPAR", 138}};
const remote_keyword_list kwl_215 = {4, kwl_215_items};
// Two parameters, where command 75 has four: there is no place for a keyword of kwl_207 or
// kwl_208.
const remote_param_type params_216_types[] = {{REMOTE_PT_INT, &int_214}, {REMOTE_PT_KEYWORD, &kwl_215}};
const remote_param_list params_216 = {0, 2, params_216_types};
const remote_alternative cmd_217_alts[] = {{77, 1, &params_216}};
const remote_command cmd_217 = {1, cmd_217_alts};
const remote_param_type params_218_types[] = {{REMOTE_PT_INT, &int_214}};
const remote_param_list params_218 = {0, 1, params_218_types};
const remote_alternative cmd_219_alts[] = {{78, 1, &params_218}};
const remote_command cmd_219 = {1, cmd_219_alts};
const remote_item items_220[] = {{REMOTE_FORM_COMMAND, &cmd_217}, {REMOTE_FORM_QUERY, &cmd_219}};
// Real numbers from 1.0 to 99.0, again with the upper bound first. All seven headers N1 to N7 use
// this one range.
const remote_real_range real_221 = {99.0f, 1.0f};
const remote_param_type params_222_types[] = {{REMOTE_PT_REAL, &real_221}};
const remote_param_list params_222 = {0, 1, params_222_types};
const remote_alternative cmd_223_alts[] = {{79, 1, &params_222}};
const remote_command cmd_223 = {1, cmd_223_alts};
const remote_alternative cmd_224_alts[] = {{80, 0, nullptr}};
const remote_command cmd_224 = {1, cmd_224_alts};
// First of seven equal pairs. Header Nk is set by command 77 + 2 * k and asked by 78 + 2 * k: N1
// has 79 and 80, N4 has 85 and 86. Code may rely on this step of two only as long as the pairs
// stay together.
const remote_item items_225[] = {{REMOTE_FORM_COMMAND, &cmd_223}, {REMOTE_FORM_QUERY, &cmd_224}};
const remote_param_type params_226_types[] = {{REMOTE_PT_REAL, &real_221}};
const remote_param_list params_226 = {0, 1, params_226_types};
const remote_alternative cmd_227_alts[] = {{81, 1, &params_226}};
const remote_command cmd_227 = {1, cmd_227_alts};
const remote_alternative cmd_228_alts[] = {{82, 0, nullptr}};
const remote_command cmd_228 = {1, cmd_228_alts};
const remote_item items_229[] = {{REMOTE_FORM_COMMAND, &cmd_227}, {REMOTE_FORM_QUERY, &cmd_228}};
// The range is a remote_real_range, so the type has to be REMOTE_PT_REAL. Copying an integer entry
// and changing just the pointer would have the two floats read as integers.
const remote_param_type params_230_types[] = {{REMOTE_PT_REAL, &real_221}};
const remote_param_list params_230 = {0, 1, params_230_types};
const remote_alternative cmd_231_alts[] = {{83, 1, &params_230}};
const remote_command cmd_231 = {1, cmd_231_alts};
const remote_alternative cmd_232_alts[] = {{84, 0, nullptr}};
const remote_command cmd_232 = {1, cmd_232_alts};
// For k = 3 the numbers are 77 + 6 = 83 and 78 + 6 = 84. Nothing in the table compares the seven
// values with each other; each header is bounded by itself.
const remote_item items_233[] = {{REMOTE_FORM_COMMAND, &cmd_231}, {REMOTE_FORM_QUERY, &cmd_232}};
const remote_param_type params_234_types[] = {{REMOTE_PT_REAL, &real_221}};
const remote_param_list params_234 = {0, 1, params_234_types};
const remote_alternative cmd_235_alts[] = {{85, 1, &params_234}};
const remote_command cmd_235 = {1, cmd_235_alts};
const remote_alternative cmd_236_alts[] = {{86, 0, nullptr}};
const remote_command cmd_236 = {1, cmd_236_alts};
const remote_item items_237[] = {{REMOTE_FORM_COMMAND, &cmd_235}, {REMOTE_FORM_QUERY, &cmd_236}};
const remote_param_type params_238_types[] = {{REMOTE_PT_REAL, &real_221}};
const remote_param_list params_238 = {0, 1, params_238_types};
const remote_alternative cmd_239_alts[] = {{87, 1, &params_238}};
const remote_command cmd_239 = {1, cmd_239_alts};
const remote_alternative cmd_240_alts[] = {{88, 0, nullptr}};
const remote_command cmd_240 = {1, cmd_240_alts};
const remote_item items_241[] = {{REMOTE_FORM_COMMAND, &cmd_239}, {REMOTE_FORM_QUERY, &cmd_240}};
const remote_param_type params_242_types[] = {{REMOTE_PT_REAL, &real_221}};
const remote_param_list params_242 = {0, 1, params_242_types};
const remote_alternative cmd_243_alts[] = {{89, 1, &params_242}};
const remote_command cmd_243 = {1, cmd_243_alts};
const remote_alternative cmd_244_alts[] = {{90, 0, nullptr}};
const remote_command cmd_244 = {1, cmd_244_alts};
const remote_item items_245[] = {{REMOTE_FORM_COMMAND, &cmd_243}, {REMOTE_FORM_QUERY, &cmd_244}};
const remote_param_type params_246_types[] = {{REMOTE_PT_REAL, &real_221}};
const remote_param_list params_246 = {0, 1, params_246_types};
const remote_alternative cmd_247_alts[] = {{91, 1, &params_246}};
const remote_command cmd_247 = {1, cmd_247_alts};
const remote_alternative cmd_248_alts[] = {{92, 0, nullptr}};
const remote_command cmd_248 = {1, cmd_248_alts};
// The last pair, with k = 7: 77 + 14 = 91 and 78 + 14 = 92. The next header goes on with 93.
const remote_item items_249[] = {{REMOTE_FORM_COMMAND, &cmd_247}, {REMOTE_FORM_QUERY, &cmd_248}};
// From 0.0 to 180.0. This range includes zero, unlike real_221, so command 93 must be ready for
// it.
const remote_real_range real_250 = {180.0f, 0.0f};
const remote_param_type params_251_types[] = {{REMOTE_PT_REAL, &real_250}};
const remote_param_list params_251 = {0, 1, params_251_types};
const remote_alternative cmd_252_alts[] = {{93, 1, &params_251}};
const remote_command cmd_252 = {1, cmd_252_alts};
const remote_alternative cmd_253_alts[] = {{94, 0, nullptr}};
const remote_command cmd_253 = {1, cmd_253_alts};
const remote_item items_254[] = {{REMOTE_FORM_COMMAND, &cmd_252}, {REMOTE_FORM_QUERY, &cmd_253}};
// Upper limit of the first of three integers. Command 95 has the same form as command 69, with 99
// in place of 7440, and shares the range of 0 to 59 for the other two.
const remote_int_range int_255 = {99, 0};
const remote_param_type params_256_types[] = {{REMOTE_PT_INT, &int_255}, {REMOTE_PT_INT, &int_118}, {REMOTE_PT_INT, &int_118}};
const remote_param_list params_256 = {0, 3, params_256_types};
const remote_alternative cmd_257_alts[] = {{95, 1, &params_256}};
const remote_command cmd_257 = {1, cmd_257_alts};
const remote_alternative cmd_258_alts[] = {{96, 0, nullptr}};
const remote_command cmd_258 = {1, cmd_258_alts};
const remote_item items_259[] = {{REMOTE_FORM_COMMAND, &cmd_257}, {REMOTE_FORM_QUERY, &cmd_258}};
// The second word has the code 100 here, while the same spelling has the code 18 in kwl_46. The
// code tells the receiver which of the two settings the word was given for.
const remote_keyword_item kwl_260_items[] = {{"N\xCF\xD2\xCD\xC1\xCC", 99}, {"S\xC8\xCF\xD2\xD4", 100}};
const remote_keyword_list kwl_260 = {2, kwl_260_items};
const remote_param_type params_261_types[] = {{REMOTE_PT_KEYWORD, &kwl_260}};
const remote_param_list params_261 = {0, 1, params_261_types};
const remote_alternative cmd_262_alts[] = {{97, 1, &params_261}};
const remote_command cmd_262 = {1, cmd_262_alts};
const remote_alternative cmd_263_alts[] = {{98, 0, nullptr}};
const remote_command cmd_263 = {1, cmd_263_alts};
const remote_item items_264[] = {{REMOTE_FORM_COMMAND, &cmd_262}, {REMOTE_FORM_QUERY, &cmd_263}};
// Listed as 84 and then 83, the reverse of their order in kv5102_keyword_codes. The pairs are
// still right, because the code is given with each spelling.
const remote_keyword_item kwl_265_items[] = {{"R\xC1\xCE\xC4\xCF\xCD", 84}, {"F\xD2\xCF\xCE\xD4\xC1\xCC", 83}};
const remote_keyword_list kwl_265 = {2, kwl_265_items};
const remote_param_type params_266_types[] = {{REMOTE_PT_KEYWORD, &kwl_265}};
const remote_param_list params_266 = {0, 1, params_266_types};
const remote_alternative cmd_267_alts[] = {{99, 1, &params_266}};
const remote_command cmd_267 = {1, cmd_267_alts};
const remote_alternative cmd_268_alts[] = {{100, 0, nullptr}};
const remote_command cmd_268 = {1, cmd_268_alts};
const remote_item items_269[] = {{REMOTE_FORM_COMMAND, &cmd_267}, {REMOTE_FORM_QUERY, &cmd_268}};
// From 0 to 4, one value more than int_110. Command 101 accepts 0 and command 102 does not, so the
// two cannot share a range.
const remote_int_range int_270 = {4, 0};
const remote_param_type params_271_types[] = {{REMOTE_PT_INT, &int_270}};
const remote_param_list params_271 = {0, 1, params_271_types};
const remote_alternative cmd_272_alts[] = {{101, 1, &params_271}};
const remote_command cmd_272 = {1, cmd_272_alts};
// Commands 101 and 102 are the two headers directly in node_290 that cannot be asked, and so their
// entries there have the item count 1.
const remote_item items_273[] = {{REMOTE_FORM_COMMAND, &cmd_272}};
const remote_param_type params_274_types[] = {{REMOTE_PT_INT, &int_110}};
const remote_param_list params_274 = {0, 1, params_274_types};
const remote_alternative cmd_275_alts[] = {{102, 1, &params_274}};
const remote_command cmd_275 = {1, cmd_275_alts};
const remote_item items_276[] = {{REMOTE_FORM_COMMAND, &cmd_275}};
// Codes 82 and 81. The first spelling also has the code 17 in kwl_46, so the handlers of commands
// 103 and 107 have to test for 81 and 82.
const remote_keyword_item kwl_277_items[] = {{"OF\xC6", 82}, {"ON", 81}};
const remote_keyword_list kwl_277 = {2, kwl_277_items};
const remote_param_type params_278_types[] = {{REMOTE_PT_KEYWORD, &kwl_277}};
const remote_param_list params_278 = {0, 1, params_278_types};
const remote_alternative cmd_279_alts[] = {{103, 1, &params_278}};
const remote_command cmd_279 = {1, cmd_279_alts};
const remote_alternative cmd_280_alts[] = {{104, 0, nullptr}};
const remote_command cmd_280 = {1, cmd_280_alts};
const remote_item items_281[] = {{REMOTE_FORM_COMMAND, &cmd_279}, {REMOTE_FORM_QUERY, &cmd_280}};
// The same three keywords as in the second place of query 24. The fourth keyword of kwl_208, code
// 65, is not accepted by command 105.
const remote_param_type params_282_types[] = {{REMOTE_PT_KEYWORD, &kwl_62}};
const remote_param_list params_282 = {0, 1, params_282_types};
const remote_alternative cmd_283_alts[] = {{105, 1, &params_282}};
const remote_command cmd_283 = {1, cmd_283_alts};
const remote_alternative cmd_284_alts[] = {{106, 0, nullptr}};
const remote_command cmd_284 = {1, cmd_284_alts};
const remote_item items_285[] = {{REMOTE_FORM_COMMAND, &cmd_283}, {REMOTE_FORM_QUERY, &cmd_284}};
// Command 107 uses the on and off list of command 103, with the same two codes.
const remote_param_type params_286_types[] = {{REMOTE_PT_KEYWORD, &kwl_277}};
const remote_param_list params_286 = {0, 1, params_286_types};
const remote_alternative cmd_287_alts[] = {{107, 1, &params_286}};
const remote_command cmd_287 = {1, cmd_287_alts};
const remote_alternative cmd_288_alts[] = {{108, 0, nullptr}};
const remote_command cmd_288 = {1, cmd_288_alts};
const remote_item items_289[] = {{REMOTE_FORM_COMMAND, &cmd_287}, {REMOTE_FORM_QUERY, &cmd_288}};
// The entries follow the order of their command numbers, from 41 to 108. Some names are the
// beginning of others, such as the one ending in _1 and the one ending in _1_FW, and so a name
// must be matched whole. The item count of 1 belongs to commands 101 and 102; the other entries
// have 2, which is either a command with its query or a node with its query.
const remote_entry node_290_entries[] = {
    {"A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_1", 2, items_124},
    {"A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_2", 2, items_136},
    {"A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_3", 2, items_148},
    {"A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_4", 2, items_160},
    {"A\xD5\xD8_1", 2, items_165},
    {"A\xD5\xD8_1_FW", 2, items_170},
    {"A\xD5\xD8_2", 2, items_175},
    {"D\xC5\xD3\xD4\xC9\xCE\xC1\xD4\xC9\xCF\xCE", 2, items_180},
    {"E\xD8\xC3\xC8\xC1\xCE\xC7\xC5_R\xC1\xD4\xC5", 2, items_185},
    {"L\xCF\xC7_M\xC5\xC1\xD3_T\xC9\xCD\xC5", 2, items_190},
    {"L\xCF\xC7_T\xC9\xCD\xC5", 2, items_195},
    {"L\xCF\xC7\xC7\xC5\xC4_E\xD6\xC5\xD2\xD9_N\xCF\xD2\xCD\xC1\xCC", 2, items_200},
    {"L\xCF\xC7\xC7\xC5\xC4_E\xD6\xC5\xD2\xD9_S\xC8\xCF\xD2\xD4", 2, items_205},
    {"L\xCF\xC7\xC7\xC9\xCE\xC7_P\xC1\xD2\xC1\xCD\xC5\xD4\xC5\xD2_N\xCF\xD2\xCD\xC1\xCC", 2, items_213},
    {"L\xCF\xC7\xC7\xC9\xCE\xC7_P\xC1\xD2\xC1\xCD\xC5\xD4\xC5\xD2_S\xC8\xCF\xD2\xD4", 2, items_220},
    {"N1", 2, items_225},
    {"N2", 2, items_229},
    {"N3", 2, items_233},
    {"N4", 2, items_237},
    {"N5", 2, items_241},
    {"N6", 2, items_245},
    {"N7", 2, items_249},
    {"P\xC5\xC1\xCB\xD3_O\xD6\xC5\xD2", 2, items_254},
    {"P\xD2\xC5\xD3\xC5\xD4_T\xC9\xCD\xC5", 2, items_259},
    {"PE\xD2\xC9\xCF\xC4_T\xC9\xCD\xC5", 2, items_264},
    {"R\xC1\xCE\xC4\xCF\xCD_F\xD2\xCF\xCE\xD4\xC1\xCC", 2, items_269},
    {"R\xC5\xC3\xC1\xCC\xCC", 1, items_273},
    {"SA\xD6\xC5", 1, items_276},
    {"SE\xD1\xD5\xC5\xCE\xC3\xC5", 2, items_281},
    {"ST\xC1\xD4\xC9\xD3\xD4\xC9\xC3\xD3_T\xC9\xCD\xC5\xD7\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", 2, items_285},
    {"W\xC9\xCE\xC4_S\xC3\xD2\xC5\xC5\xCE", 2, items_289},
};
// The sum over the 31 entries is 4 blocks of 4 commands, 25 pairs and 2 single commands: 16 + 50 +
// 2 = 68, which matches the numbers 41 to 108.
const remote_node node_290 = {31, node_290_entries};
// As with node_30, the name above this node has no command of its own: one of the 31 names must
// follow.
const remote_item items_291[] = {{REMOTE_FORM_NODE, &node_290}};
const remote_alternative cmd_292_alts[] = {{109, 0, nullptr}};
const remote_command cmd_292 = {1, cmd_292_alts};
const remote_item items_293[] = {{REMOTE_FORM_QUERY, &cmd_292}};
// The same six ranges as in the four blocks, for command 110. A limit changed for the blocks is
// changed here too.
const remote_param_type params_294_types[] = {{REMOTE_PT_INT, &int_114}, {REMOTE_PT_INT, &int_115}, {REMOTE_PT_INT, &int_116}, {REMOTE_PT_INT, &int_117}, {REMOTE_PT_INT, &int_118}, {REMOTE_PT_INT, &int_118}};
const remote_param_list params_294 = {0, 6, params_294_types};
const remote_alternative cmd_295_alts[] = {{110, 1, &params_294}};
const remote_command cmd_295 = {1, cmd_295_alts};
const remote_alternative cmd_296_alts[] = {{111, 0, nullptr}};
const remote_command cmd_296 = {1, cmd_296_alts};
const remote_item items_297[] = {{REMOTE_FORM_COMMAND, &cmd_295}, {REMOTE_FORM_QUERY, &cmd_296}};
// A node with a single entry. It still needs its own level, because the header has two parts, as
// path_110 and path_111 show.
const remote_entry node_298_entries[] = {
    {"T\xC9\xCD\xC5", 2, items_297},
};
const remote_node node_298 = {1, node_298_entries};
const remote_item items_299[] = {{REMOTE_FORM_NODE, &node_298}};
const remote_alternative cmd_300_alts[] = {{112, 0, nullptr}};
const remote_command cmd_300 = {1, cmd_300_alts};
const remote_item items_301[] = {{REMOTE_FORM_QUERY, &cmd_300}};
// The top level, where the search for a received header starts. The names PA and PAU, seen without
// their optional letters, show how close entries may be: the third letter decides, so it is
// unmarked in the longer one. Keep the entries in step with the first strings of the paths below,
// which repeat the same spellings with the same marked letters.
const remote_entry node_302_entries[] = {
    {"A\xD6\xC1\xC9\xCC_T\xC9\xCD\xC5", 1, items_2},
    {"B\xC1\xCE\xC4\xD7\xC9\xC4\xD4\xC8", 2, items_7},
    {"B\xC1\xCE\xC4\xD7\xC9\xC4\xD4\xC8_S\xC8\xCF\xD2\xD4", 2, items_11},
    {"C\xCF\xCE\xD4\xC9\xCE\xD5\xC5", 1, items_13},
    {"E\xD2\xD2\xCF\xD2", 1, items_15},
    {"F\xC9\xCC\xC5", 1, items_31},
    {"F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7_1", 2, items_36},
    {"F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7_2", 2, items_41},
    {"F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7_S\xC8\xCF\xD2\xD4", 2, items_45},
    {"H\xC5\xC1\xC4\xC5\xD2", 2, items_50},
    {"I\xC4\xC5\xCE\xD4\xC9\xC6\xD9", 1, items_52},
    {"K\xC5\xD9", 1, items_58},
    {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", 1, items_96},
    {"PAU\xD3\xC5", 1, items_98},
    {"RA\xCE\xC7\xC5", 2, items_103},
    {"RE\xD3\xC5\xD4", 1, items_105},
    {"SE\xD4\xD5\xD0", 1, items_291},
    {"ST\xC1\xD4\xD5\xD3", 1, items_293},
    {"SY\xD3\xD4\xC5\xCD", 1, items_299},
    {"V\xC5\xD2\xD3\xC9\xCF\xCE", 1, items_301},
};
// Twenty entries at the top. Following their items through node_30, node_95, node_290 and node_298
// reaches each command number from 0 to 112.
const remote_node node_302 = {20, node_302_entries};
}  // namespace

// A const object at namespace scope has internal linkage in C++ unless it was declared extern
// before. Without this line the definition would compile, but other source files could not link to
// it.
extern const remote_node kv5102_remote_tree;
// Copies the count and the pointer of node_302, not its entries. The entries stay in the unnamed
// namespace and are reached from outside through this object alone.
const remote_node kv5102_remote_tree = node_302;

// Needed for external linkage, as for the tree above, since the array itself is const.
extern const char* const kv5102_keyword_codes[];
// Turns a keyword code into its spelling: the code is the index, from 0 to 141. Code 26 gives A,
// and so does code 30, so the way back from a spelling needs the keyword list. An entry may not be
// removed or inserted in the middle, as all later codes in the lists above would then be wrong.
// The size 142 rejects surplus entries at compile time, but missing ones would silently become
// null at the end.
const char* const kv5102_keyword_codes[142] = {
    "ON\xCF\xC6\xC6", "CA\xCC\xC9\xC2\xD2\xC1\xD4\xC5", "SY\xD3\xD4\xC5\xCD", "DA\xD4\xC1", "RA\xCE\xC7\xC5", "SE\xD4\xD5\xD0",
    "UP", "DO\xD7\xCE", "LE\xC6\xD4", "RI\xC7\xC8\xD4", "R\xC5\xD3\xC5\xD4_S\xD4\xC1\xD2\xD4", "P\xC1\xD5\xD3\xC5_C\xCF\xCE\xD4",
    "ME\xC1\xD3\xD5\xD2\xC5", "S\xCF\xC6\xD4_L\xC5\xC6\xD4", "S\xCF\xC6\xD4_R\xC9\xC7\xC8\xD4", "LI\xC7\xC8\xD4", "M\xC1\xD3\xD4\xC5\xD2_R\xC5\xD3\xC5\xD4", "OF\xC6",
    "S\xC8\xCF\xD2\xD4", "L\xCF\xCE\xC7", "O\xCE", "P\xC5\xC1\xCB_C", "P\xC5\xC1\xCB_L", "R\xCD\xD3_A",
    "R\xCD\xD3_C", "R\xCD\xD3_L", "A", "C", "L\xC9\xCE", "O\xC3\xD4\xC1\xD6\xC5",
    "A", "C", "L\xC9\xCE", "F20", "F25", "F31_5",
    "F40", "F50", "F63", "F80", "F100", "F125",
    "F160", "F200", "F250", "F315", "F400", "F500",
    "F630", "F800", "F1K", "F1K25", "F1K6", "F2K",
    "F2K5", "F3K15", "F4K", "F5K", "F6K3", "F8K",
    "F10K", "F12K5", "F\xC1\xD3\xD4", "S\xCC\xCF\xD7", "I\xCD\xD0\xD5\xCC\xD3\xC5", "N\xCF\xCE\xC5",
    "P\xC5\xC1\xCB", "R\xCD\xD3", "O\xC3\xD4\xC1\xD6\xC5_3", "O\xC3\xD4\xC1\xD6\xC5_1", "B\xD2\xCF\xC1\xC4", "K\xC9\xCC\xCF",
    "M\xC9\xCC\xCC\xC9", "U\xC9\xC3\xD2\xCF", "N\xC1\xCE\xCF", "P\xC9\xC3\xCF", "M\xC5\xC1\xD3\xD5\xD2\xC9\xCE\xC7", "P\xC1\xD5\xD3\xC5\xC4",
    "F\xD5\xCE\xC3\xD4\xC9\xCF\xCE_N\xCF\xD4_I\xCD\xD0\xCC\xC5\xCD\xC5\xCE\xD4\xC5\xC4", "TW_I1000", "TW_Q1000", "ON", "OF\xC6", "F\xD2\xCF\xCE\xD4\xC1\xCC",
    "R\xC1\xCE\xC4\xCF\xCD", "L\xC9\xCE\xC5\xC1\xD2_F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", "D\xC5\xD4\xC5\xC3\xD4\xCF\xD2_1_F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", "O\xD5\xD4", "I\xCE", "T\xD2\xC9\xC7\xC7\xC5\xD2_I\xCE",
    "T\xD2\xC9\xC7\xC7\xC5\xD2_O\xD5\xD4", "N\xCF\xCE\xC5", "C\xD5\xD2\xD2\xC5\xCE\xD4_K\xD6", "F\xC9\xCC\xC5_O\xCB", "F\xC9\xCC\xC5_F\xC1\xC9\xCC", "F\xC9\xCC\xC5",
    "I\xCE\xD4\xC5\xD2\xC6\xC1\xC3\xC5", "C\xCF\xCE\xD4\xC9\xCE\xD5\xCF\xD5\xD3", "P\xD2\xC5\xD3\xC5\xD4", "N\xCF\xD2\xCD\xC1\xCC", "S\xC8\xCF\xD2\xD4", "LINST",
    "L_P", "LMAX", "LMIN", "LT5", "LTM5", "LEQ",
    "LIEQ", "LEPD", "L_E", "LED", "LAV", "LN01",
    "LN02", "LN03", "LN04", "LN05", "LN06", "LN07",
    "L_DOSE", "L_DOSELAV", "LAEIQ_AEQ", "LTM5_AEQ", "LCEQ_AEQ", "OVERLOAD",
    "UNDERRANGE", "PEAKS", "LPK", "PKMAX", "AUX1", "AUX2",
    "L_ELAPSEDTIME", "L_TIMELEFT", "L_LOG_NO", "L_CLOCK", "L_STARTTIME", "L_STARTDATE",
    "NOPAR", "DET\xC5\xC3\xD4\xCF\xD2_N\xCF\xCE\xC5", "DET\xC5\xC3\xD4\xCF\xD2_1", "DET\xC5\xC3\xD4\xCF\xD2_2",
};

namespace {
// A path holds the parts of one header from the top level down and ends with a null pointer, which
// is the one sign of its length. The number in the name is the command number: path_0 belongs to
// command 0. The spellings keep the marked letters, so a reader has to clear bit 7 for the full
// name or drop those letters for the short one.
const char* const path_0[] = {"A\xD6\xC1\xC9\xCC_T\xC9\xCD\xC5", nullptr};
const char* const path_1[] = {"B\xC1\xCE\xC4\xD7\xC9\xC4\xD4\xC8", nullptr};
// Same text as path_1, because commands 1 and 2 are the two forms of one header. Each number has
// its own path, so that a lookup needs no knowledge of pairs.
const char* const path_2[] = {"B\xC1\xCE\xC4\xD7\xC9\xC4\xD4\xC8", nullptr};
const char* const path_3[] = {"B\xC1\xCE\xC4\xD7\xC9\xC4\xD4\xC8_S\xC8\xCF\xD2\xD4", nullptr};
const char* const path_4[] = {"B\xC1\xCE\xC4\xD7\xC9\xC4\xD4\xC8_S\xC8\xCF\xD2\xD4", nullptr};
const char* const path_5[] = {"C\xCF\xCE\xD4\xC9\xCE\xD5\xC5", nullptr};
const char* const path_6[] = {"E\xD2\xD2\xCF\xD2", nullptr};
// Paths 7 to 11 have two parts: the name in node_302 and then the name in node_30.
const char* const path_7[] = {"F\xC9\xCC\xC5", "C\xCF\xD0\xD9", nullptr};
const char* const path_8[] = {"F\xC9\xCC\xC5", "DE\xCC\xC5\xD4\xC5", nullptr};
const char* const path_9[] = {"F\xC9\xCC\xC5", "DI\xD2\xC5\xC3\xD4\xCF\xD2\xD9", nullptr};
const char* const path_10[] = {"F\xC9\xCC\xC5", "S\xD0\xC1\xC3\xC5", nullptr};
const char* const path_11[] = {"F\xC9\xCC\xC5", "SA\xD6\xC5", nullptr};
const char* const path_12[] = {"F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7_1", nullptr};
const char* const path_13[] = {"F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7_1", nullptr};
const char* const path_14[] = {"F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7_2", nullptr};
const char* const path_15[] = {"F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7_2", nullptr};
const char* const path_16[] = {"F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7_S\xC8\xCF\xD2\xD4", nullptr};
const char* const path_17[] = {"F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7_S\xC8\xCF\xD2\xD4", nullptr};
const char* const path_18[] = {"H\xC5\xC1\xC4\xC5\xD2", nullptr};
const char* const path_19[] = {"H\xC5\xC1\xC4\xC5\xD2", nullptr};
const char* const path_20[] = {"I\xC4\xC5\xCE\xD4\xC9\xC6\xD9", nullptr};
const char* const path_21[] = {"K\xC5\xD9", nullptr};
// Equal to path_21 for another reason than elsewhere: commands 21 and 22 are not a command and its
// query but the integer and the keyword form of the same command.
const char* const path_22[] = {"K\xC5\xD9", nullptr};
// Paths 23 to 36 share their first part and follow the entries of node_95 in order, one path for
// each query.
const char* const path_23[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "EL\xC1\xD0\xD3\xC5\xC4", nullptr};
const char* const path_24[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "I\xCE\xD3\xD4", nullptr};
const char* const path_25[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LE\xD1", nullptr};
const char* const path_26[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LI\xC5\xD1", nullptr};
const char* const path_27[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LMA\xD8", nullptr};
const char* const path_28[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LMI\xCE", nullptr};
const char* const path_29[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LP", nullptr};
const char* const path_30[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LPK", nullptr};
const char* const path_31[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LPKM\xC1\xD8", nullptr};
const char* const path_32[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "N\xCF_P\xC5\xC1\xCB\xD3", nullptr};
const char* const path_33[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "O\xD6\xC5\xD2\xCC\xCF\xC1\xC4", nullptr};
const char* const path_34[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "S\xD4\xC1\xD2\xD4_D\xC1\xD4\xC5", nullptr};
const char* const path_35[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "S\xD4\xC1\xD2\xD4_T\xC9\xCD\xC5", nullptr};
const char* const path_36[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "U\xCE\xC4\xC5\xD2\xD2\xC1\xCE\xC7\xC5", nullptr};
// Back to one part: command 37 is reached directly from the top node.
const char* const path_37[] = {"PAU\xD3\xC5", nullptr};
const char* const path_38[] = {"RA\xCE\xC7\xC5", nullptr};
const char* const path_39[] = {"RA\xCE\xC7\xC5", nullptr};
const char* const path_40[] = {"RE\xD3\xC5\xD4", nullptr};
// The longest paths have three parts: the top node, node_290 and one of the four blocks. A buffer
// for a joined header has to hold three names and whatever separates them.
const char* const path_41[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_1", "A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", nullptr};
const char* const path_42[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_1", "S\xC5\xD4\xD5\xD0_N\xCF", nullptr};
const char* const path_43[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_1", "T\xC9\xCD\xC5", nullptr};
// Shorter than the three before it, since query 44 asks for the block itself and names nothing
// below it. Paths 48, 52 and 56 end in the same way.
const char* const path_44[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_1", nullptr};
const char* const path_45[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_2", "A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", nullptr};
const char* const path_46[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_2", "S\xC5\xD4\xD5\xD0_N\xCF", nullptr};
const char* const path_47[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_2", "T\xC9\xCD\xC5", nullptr};
const char* const path_48[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_2", nullptr};
const char* const path_49[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_3", "A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", nullptr};
const char* const path_50[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_3", "S\xC5\xD4\xD5\xD0_N\xCF", nullptr};
const char* const path_51[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_3", "T\xC9\xCD\xC5", nullptr};
const char* const path_52[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_3", nullptr};
const char* const path_53[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_4", "A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", nullptr};
const char* const path_54[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_4", "S\xC5\xD4\xD5\xD0_N\xCF", nullptr};
const char* const path_55[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_4", "T\xC9\xCD\xC5", nullptr};
const char* const path_56[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_4", nullptr};
// From here to path_108 the paths have two parts and go through node_290, mostly in twos for the
// command and its query.
const char* const path_57[] = {"SE\xD4\xD5\xD0", "A\xD5\xD8_1", nullptr};
const char* const path_58[] = {"SE\xD4\xD5\xD0", "A\xD5\xD8_1", nullptr};
const char* const path_59[] = {"SE\xD4\xD5\xD0", "A\xD5\xD8_1_FW", nullptr};
const char* const path_60[] = {"SE\xD4\xD5\xD0", "A\xD5\xD8_1_FW", nullptr};
const char* const path_61[] = {"SE\xD4\xD5\xD0", "A\xD5\xD8_2", nullptr};
const char* const path_62[] = {"SE\xD4\xD5\xD0", "A\xD5\xD8_2", nullptr};
const char* const path_63[] = {"SE\xD4\xD5\xD0", "D\xC5\xD3\xD4\xC9\xCE\xC1\xD4\xC9\xCF\xCE", nullptr};
const char* const path_64[] = {"SE\xD4\xD5\xD0", "D\xC5\xD3\xD4\xC9\xCE\xC1\xD4\xC9\xCF\xCE", nullptr};
const char* const path_65[] = {"SE\xD4\xD5\xD0", "E\xD8\xC3\xC8\xC1\xCE\xC7\xC5_R\xC1\xD4\xC5", nullptr};
const char* const path_66[] = {"SE\xD4\xD5\xD0", "E\xD8\xC3\xC8\xC1\xCE\xC7\xC5_R\xC1\xD4\xC5", nullptr};
const char* const path_67[] = {"SE\xD4\xD5\xD0", "L\xCF\xC7_M\xC5\xC1\xD3_T\xC9\xCD\xC5", nullptr};
const char* const path_68[] = {"SE\xD4\xD5\xD0", "L\xCF\xC7_M\xC5\xC1\xD3_T\xC9\xCD\xC5", nullptr};
const char* const path_69[] = {"SE\xD4\xD5\xD0", "L\xCF\xC7_T\xC9\xCD\xC5", nullptr};
const char* const path_70[] = {"SE\xD4\xD5\xD0", "L\xCF\xC7_T\xC9\xCD\xC5", nullptr};
const char* const path_71[] = {"SE\xD4\xD5\xD0", "L\xCF\xC7\xC7\xC5\xC4_E\xD6\xC5\xD2\xD9_N\xCF\xD2\xCD\xC1\xCC", nullptr};
const char* const path_72[] = {"SE\xD4\xD5\xD0", "L\xCF\xC7\xC7\xC5\xC4_E\xD6\xC5\xD2\xD9_N\xCF\xD2\xCD\xC1\xCC", nullptr};
const char* const path_73[] = {"SE\xD4\xD5\xD0", "L\xCF\xC7\xC7\xC5\xC4_E\xD6\xC5\xD2\xD9_S\xC8\xCF\xD2\xD4", nullptr};
const char* const path_74[] = {"SE\xD4\xD5\xD0", "L\xCF\xC7\xC7\xC5\xC4_E\xD6\xC5\xD2\xD9_S\xC8\xCF\xD2\xD4", nullptr};
const char* const path_75[] = {"SE\xD4\xD5\xD0", "L\xCF\xC7\xC7\xC9\xCE\xC7_P\xC1\xD2\xC1\xCD\xC5\xD4\xC5\xD2_N\xCF\xD2\xCD\xC1\xCC", nullptr};
const char* const path_76[] = {"SE\xD4\xD5\xD0", "L\xCF\xC7\xC7\xC9\xCE\xC7_P\xC1\xD2\xC1\xCD\xC5\xD4\xC5\xD2_N\xCF\xD2\xCD\xC1\xCC", nullptr};
const char* const path_77[] = {"SE\xD4\xD5\xD0", "L\xCF\xC7\xC7\xC9\xCE\xC7_P\xC1\xD2\xC1\xCD\xC5\xD4\xC5\xD2_S\xC8\xCF\xD2\xD4", nullptr};
const char* const path_78[] = {"SE\xD4\xD5\xD0", "L\xCF\xC7\xC7\xC9\xCE\xC7_P\xC1\xD2\xC1\xCD\xC5\xD4\xC5\xD2_S\xC8\xCF\xD2\xD4", nullptr};
// Paths 79 to 92 are the seven pairs of N1 to N7. Path 85 is N4, in line with 77 + 2 * 4 = 85.
const char* const path_79[] = {"SE\xD4\xD5\xD0", "N1", nullptr};
const char* const path_80[] = {"SE\xD4\xD5\xD0", "N1", nullptr};
const char* const path_81[] = {"SE\xD4\xD5\xD0", "N2", nullptr};
const char* const path_82[] = {"SE\xD4\xD5\xD0", "N2", nullptr};
const char* const path_83[] = {"SE\xD4\xD5\xD0", "N3", nullptr};
const char* const path_84[] = {"SE\xD4\xD5\xD0", "N3", nullptr};
const char* const path_85[] = {"SE\xD4\xD5\xD0", "N4", nullptr};
const char* const path_86[] = {"SE\xD4\xD5\xD0", "N4", nullptr};
const char* const path_87[] = {"SE\xD4\xD5\xD0", "N5", nullptr};
const char* const path_88[] = {"SE\xD4\xD5\xD0", "N5", nullptr};
const char* const path_89[] = {"SE\xD4\xD5\xD0", "N6", nullptr};
const char* const path_90[] = {"SE\xD4\xD5\xD0", "N6", nullptr};
const char* const path_91[] = {"SE\xD4\xD5\xD0", "N7", nullptr};
const char* const path_92[] = {"SE\xD4\xD5\xD0", "N7", nullptr};
const char* const path_93[] = {"SE\xD4\xD5\xD0", "P\xC5\xC1\xCB\xD3_O\xD6\xC5\xD2", nullptr};
const char* const path_94[] = {"SE\xD4\xD5\xD0", "P\xC5\xC1\xCB\xD3_O\xD6\xC5\xD2", nullptr};
const char* const path_95[] = {"SE\xD4\xD5\xD0", "P\xD2\xC5\xD3\xC5\xD4_T\xC9\xCD\xC5", nullptr};
const char* const path_96[] = {"SE\xD4\xD5\xD0", "P\xD2\xC5\xD3\xC5\xD4_T\xC9\xCD\xC5", nullptr};
const char* const path_97[] = {"SE\xD4\xD5\xD0", "PE\xD2\xC9\xCF\xC4_T\xC9\xCD\xC5", nullptr};
const char* const path_98[] = {"SE\xD4\xD5\xD0", "PE\xD2\xC9\xCF\xC4_T\xC9\xCD\xC5", nullptr};
const char* const path_99[] = {"SE\xD4\xD5\xD0", "R\xC1\xCE\xC4\xCF\xCD_F\xD2\xCF\xCE\xD4\xC1\xCC", nullptr};
const char* const path_100[] = {"SE\xD4\xD5\xD0", "R\xC1\xCE\xC4\xCF\xCD_F\xD2\xCF\xCE\xD4\xC1\xCC", nullptr};
// Paths 101 and 102 stand alone, without a twin, because their headers have no query. From
// path_103 on the commands of the pairs have odd numbers, as they had before.
const char* const path_101[] = {"SE\xD4\xD5\xD0", "R\xC5\xC3\xC1\xCC\xCC", nullptr};
const char* const path_102[] = {"SE\xD4\xD5\xD0", "SA\xD6\xC5", nullptr};
const char* const path_103[] = {"SE\xD4\xD5\xD0", "SE\xD1\xD5\xC5\xCE\xC3\xC5", nullptr};
const char* const path_104[] = {"SE\xD4\xD5\xD0", "SE\xD1\xD5\xC5\xCE\xC3\xC5", nullptr};
const char* const path_105[] = {"SE\xD4\xD5\xD0", "ST\xC1\xD4\xC9\xD3\xD4\xC9\xC3\xD3_T\xC9\xCD\xC5\xD7\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", nullptr};
const char* const path_106[] = {"SE\xD4\xD5\xD0", "ST\xC1\xD4\xC9\xD3\xD4\xC9\xC3\xD3_T\xC9\xCD\xC5\xD7\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", nullptr};
const char* const path_107[] = {"SE\xD4\xD5\xD0", "W\xC9\xCE\xC4_S\xC3\xD2\xC5\xC5\xCE", nullptr};
const char* const path_108[] = {"SE\xD4\xD5\xD0", "W\xC9\xCE\xC4_S\xC3\xD2\xC5\xC5\xCE", nullptr};
const char* const path_109[] = {"ST\xC1\xD4\xD5\xD3", nullptr};
// Commands 110 and 111 are again one header in two forms, the only one that goes through node_298.
const char* const path_110[] = {"SY\xD3\xD4\xC5\xCD", "T\xC9\xCD\xC5", nullptr};
const char* const path_111[] = {"SY\xD3\xD4\xC5\xCD", "T\xC9\xCD\xC5", nullptr};
const char* const path_112[] = {"V\xC5\xD2\xD3\xC9\xCF\xCE", nullptr};
}  // namespace

// Declared first for external linkage. The paths themselves stay private to this source file and
// are reached through this array.
extern const char* const* const kv5102_header_paths[];
// Indexed by command number, with 113 places for the numbers 0 to 112. Command 44, for example,
// leads to path_44, whose two parts name the first block. The order here has to follow the numbers
// in the alternatives: a path in the wrong place would give a command the header of another one,
// and a missing one would leave a null pointer at the end without an error from the compiler.
const char* const* const kv5102_header_paths[113] = {
    path_0, path_1, path_2, path_3, path_4, path_5, path_6, path_7,
    path_8, path_9, path_10, path_11, path_12, path_13, path_14, path_15,
    path_16, path_17, path_18, path_19, path_20, path_21, path_22, path_23,
    path_24, path_25, path_26, path_27, path_28, path_29, path_30, path_31,
    path_32, path_33, path_34, path_35, path_36, path_37, path_38, path_39,
    path_40, path_41, path_42, path_43, path_44, path_45, path_46, path_47,
    path_48, path_49, path_50, path_51, path_52, path_53, path_54, path_55,
    path_56, path_57, path_58, path_59, path_60, path_61, path_62, path_63,
    path_64, path_65, path_66, path_67, path_68, path_69, path_70, path_71,
    path_72, path_73, path_74, path_75, path_76, path_77, path_78, path_79,
    path_80, path_81, path_82, path_83, path_84, path_85, path_86, path_87,
    path_88, path_89, path_90, path_91, path_92, path_93, path_94, path_95,
    path_96, path_97, path_98, path_99, path_100, path_101, path_102, path_103,
    path_104, path_105, path_106, path_107, path_108, path_109, path_110, path_111,
    path_112,
};
