// Command tree, keyword codes and header paths of the Basic SLM program (generated from the command
// set's table; optional letters carry bit 7).
#include "remote/remote_tree.h"

namespace {
// Each word carries the code that stands for it, and that code is also its position in
// kv5104_keyword_codes further down. The digits after the underscore are plain characters, so they
// can't be left out. Take care when editing: a C++ hex escape swallows each hex digit that follows
// it, so an escape followed directly by a plain 0 to 9 or A to F needs the literal split in two.
const remote_keyword_item kwl_1_items[] = {{"O\xC3\xD4\xC1\xD6\xC5_3", 68}, {"O\xC3\xD4\xC1\xD6\xC5_1", 69}, {"B\xD2\xCF\xC1\xC4", 70}};
// The count is written by hand and has to equal the number of items in the array. Nothing in this
// file compares the two, so a word added above needs this 3 raised as well.
const remote_keyword_list kwl_1 = {3, kwl_1_items};
// The tag says what kind of object the pointer beside it leads to: a keyword list, an integer
// range, a real range or a string description. Tag and pointer have to be changed together.
const remote_param_type params_2_types[] = {{REMOTE_PT_KEYWORD, &kwl_1}};
// The second number is the count of parameters: 1 here, 2 in params_67 and 6 in params_128. It has
// to match the length of the types array.
const remote_param_list params_2 = {0, 1, params_2_types};
// The first number is the command number, here 0, and the row with that number in
// kv5104_header_paths spells the command's header. The other two members give the parameter list
// this form takes.
const remote_alternative cmd_3_alts[] = {{0, 1, &params_2}};
const remote_command cmd_3 = {1, cmd_3_alts};
// A form without parameters has 0 and a null pointer together. This is the query that belongs to
// command 0, and it has a number of its own, 1.
const remote_alternative cmd_4_alts[] = {{1, 0, nullptr}};
const remote_command cmd_4 = {1, cmd_4_alts};
// One keyword can offer both forms. Here the command form sets the value as command 0 and the
// query form reads it as command 1, which is why path_0 and path_1 spell the same header.
const remote_item items_5[] = {{REMOTE_FORM_COMMAND, &cmd_3}, {REMOTE_FORM_QUERY, &cmd_4}};
const remote_alternative cmd_6_alts[] = {{2, 0, nullptr}};
const remote_command cmd_6 = {1, cmd_6_alts};
// With only a command item, the keyword has no query form; command 2 also takes no parameter.
const remote_item items_7[] = {{REMOTE_FORM_COMMAND, &cmd_6}};
const remote_alternative cmd_8_alts[] = {{3, 0, nullptr}};
const remote_command cmd_8 = {1, cmd_8_alts};
// The opposite case: command 3 exists only as a query.
const remote_item items_9[] = {{REMOTE_FORM_QUERY, &cmd_8}};
// Shared by the string parameters of commands 4, 5 and 6, so a change to the 12 reaches the three
// of them. The string of command 98 has its own description, str_263.
const remote_string_info str_10 = {12};
const remote_param_type params_11_types[] = {{REMOTE_PT_STRING, &str_10}};
const remote_param_list params_11 = {0, 1, params_11_types};
const remote_alternative cmd_12_alts[] = {{4, 1, &params_11}};
const remote_command cmd_12 = {1, cmd_12_alts};
// A query may carry a parameter. Command 4 takes a string and still has the query form only;
// commands 5 and 6 are built the same way.
const remote_item items_13[] = {{REMOTE_FORM_QUERY, &cmd_12}};
const remote_param_type params_14_types[] = {{REMOTE_PT_STRING, &str_10}};
const remote_param_list params_14 = {0, 1, params_14_types};
const remote_alternative cmd_15_alts[] = {{5, 1, &params_14}};
const remote_command cmd_15 = {1, cmd_15_alts};
const remote_item items_16[] = {{REMOTE_FORM_QUERY, &cmd_15}};
const remote_param_type params_17_types[] = {{REMOTE_PT_STRING, &str_10}};
const remote_param_list params_17 = {0, 1, params_17_types};
const remote_alternative cmd_18_alts[] = {{6, 1, &params_17}};
const remote_command cmd_18 = {1, cmd_18_alts};
const remote_item items_19[] = {{REMOTE_FORM_QUERY, &cmd_18}};
const remote_alternative cmd_20_alts[] = {{7, 0, nullptr}};
const remote_command cmd_20 = {1, cmd_20_alts};
const remote_item items_21[] = {{REMOTE_FORM_QUERY, &cmd_20}};
const remote_alternative cmd_22_alts[] = {{8, 0, nullptr}};
const remote_command cmd_22 = {1, cmd_22_alts};
const remote_item items_23[] = {{REMOTE_FORM_QUERY, &cmd_22}};
// An entry holds the keyword, the number of items behind it and the items. The letters that can't
// be dropped keep neighbours apart: DE against DI, and S against SA. A new keyword needs its own
// such letters, or its shortest form would read like that of another entry.
const remote_entry node_24_entries[] = {
    {"C\xCF\xD0\xD9", 1, items_13},
    {"DE\xCC\xC5\xD4\xC5", 1, items_16},
    {"DI\xD2\xC5\xC3\xD4\xCF\xD2\xD9", 1, items_19},
    {"S\xD0\xC1\xC3\xC5", 1, items_21},
    {"SA\xD6\xC5", 1, items_23},
};
const remote_node node_24 = {5, node_24_entries};
// The only item is a node, so this keyword alone is no command; it just leads to commands 4 to 8
// on the level below.
const remote_item items_25[] = {{REMOTE_FORM_NODE, &node_24}};
// The 32 codes run without a gap from 30 to 61. Codes belong to a list, not to a spelling: "A" and
// "C" are 30 and 31 here but 26 and 27 in kwl_65. Giving an item the code from the other list
// would therefore still look right and mean a different row of the code table.
const remote_keyword_item kwl_26_items[] = {{"A", 30}, {"C", 31}, {"L\xC9\xCE", 32}, {"F20", 33}, {"F25", 34}, {"F31_5", 35}, {"F40", 36}, {"F50", 37}, {"F63", 38}, {"F80", 39}, {"F100", 40}, {"F125", 41}, {"F160", 42}, {"F200", 43}, {"F250", 44}, {"F315", 45}, {"F400", 46}, {"F500", 47}, {"F630", 48}, {"F800", 49}, {"F1K", 50}, {"F1K25", 51}, {"F1K6", 52}, {"F2K", 53}, {"F2K5", 54}, {"F3K15", 55}, {"F4K", 56}, {"F5K", 57}, {"F6K3", 58}, {"F8K", 59}, {"F10K", 60}, {"F12K5", 61}};
const remote_keyword_list kwl_26 = {32, kwl_26_items};
const remote_param_type params_27_types[] = {{REMOTE_PT_KEYWORD, &kwl_26}};
const remote_param_list params_27 = {0, 1, params_27_types};
const remote_alternative cmd_28_alts[] = {{9, 1, &params_27}};
const remote_command cmd_28 = {1, cmd_28_alts};
const remote_alternative cmd_29_alts[] = {{10, 0, nullptr}};
const remote_command cmd_29 = {1, cmd_29_alts};
// Setting is command 9 and reading is command 10. The query takes no parameter, so the keyword
// list applies to the setting only.
const remote_item items_30[] = {{REMOTE_FORM_COMMAND, &cmd_28}, {REMOTE_FORM_QUERY, &cmd_29}};
// A list of its own with codes 21 and 22. Commands 11 and 12 share nothing with the list that
// commands 9 and 10 use, so the two settings can be extended separately.
const remote_keyword_item kwl_31_items[] = {{"P\xC5\xC1\xCB_C", 21}, {"P\xC5\xC1\xCB_L", 22}};
const remote_keyword_list kwl_31 = {2, kwl_31_items};
const remote_param_type params_32_types[] = {{REMOTE_PT_KEYWORD, &kwl_31}};
const remote_param_list params_32 = {0, 1, params_32_types};
const remote_alternative cmd_33_alts[] = {{11, 1, &params_32}};
const remote_command cmd_33 = {1, cmd_33_alts};
const remote_alternative cmd_34_alts[] = {{12, 0, nullptr}};
const remote_command cmd_34 = {1, cmd_34_alts};
const remote_item items_35[] = {{REMOTE_FORM_COMMAND, &cmd_33}, {REMOTE_FORM_QUERY, &cmd_34}};
// Code 17 goes with a word that kwl_221 spells in the same way under code 82. The two lists are
// kept apart, so commands 13 and 80 receive different codes for the same text.
const remote_keyword_item kwl_36_items[] = {{"OF\xC6", 17}, {"S\xC8\xCF\xD2\xD4", 18}, {"L\xCF\xCE\xC7", 19}};
const remote_keyword_list kwl_36 = {3, kwl_36_items};
const remote_param_type params_37_types[] = {{REMOTE_PT_KEYWORD, &kwl_36}};
const remote_param_list params_37 = {0, 1, params_37_types};
const remote_alternative cmd_38_alts[] = {{13, 1, &params_37}};
const remote_command cmd_38 = {1, cmd_38_alts};
const remote_alternative cmd_39_alts[] = {{14, 0, nullptr}};
const remote_command cmd_39 = {1, cmd_39_alts};
const remote_item items_40[] = {{REMOTE_FORM_COMMAND, &cmd_38}, {REMOTE_FORM_QUERY, &cmd_39}};
const remote_alternative cmd_41_alts[] = {{15, 0, nullptr}};
const remote_command cmd_41 = {1, cmd_41_alts};
const remote_item items_42[] = {{REMOTE_FORM_QUERY, &cmd_41}};
// The upper bound is written first: {17, 1} allows 1 to 17. The other integer and real ranges in
// this file keep that order, and a pair written the usual way round would leave no value between
// its bounds.
const remote_int_range int_43 = {17, 1};
const remote_param_type params_44_types[] = {{REMOTE_PT_INT, &int_43}};
const remote_param_list params_44 = {0, 1, params_44_types};
// Seventeen words with codes 0 to 16. The integer form of the same command runs from 1 to 17, so a
// number sent by the host and a keyword code are not on the same scale, and the two forms need
// separate handling.
const remote_keyword_item kwl_45_items[] = {{"ON\xCF\xC6\xC6", 0}, {"CA\xCC\xC9\xC2\xD2\xC1\xD4\xC5", 1}, {"SY\xD3\xD4\xC5\xCD", 2}, {"DA\xD4\xC1", 3}, {"RA\xCE\xC7\xC5", 4}, {"SE\xD4\xD5\xD0", 5}, {"UP", 6}, {"DO\xD7\xCE", 7}, {"LE\xC6\xD4", 8}, {"RI\xC7\xC8\xD4", 9}, {"R\xC5\xD3\xC5\xD4_S\xD4\xC1\xD2\xD4", 10}, {"P\xC1\xD5\xD3\xC5_C\xCF\xCE\xD4", 11}, {"ME\xC1\xD3\xD5\xD2\xC5", 12}, {"S\xCF\xC6\xD4_L\xC5\xC6\xD4", 13}, {"S\xCF\xC6\xD4_R\xC9\xC7\xC8\xD4", 14}, {"LI\xC7\xC8\xD4", 15}, {"M\xC1\xD3\xD4\xC5\xD2_R\xC5\xD3\xC5\xD4", 16}};
const remote_keyword_list kwl_45 = {17, kwl_45_items};
const remote_param_type params_46_types[] = {{REMOTE_PT_KEYWORD, &kwl_45}};
const remote_param_list params_46 = {0, 1, params_46_types};
// The same command accepts either an integer or a keyword, and each choice has its own number, 16
// or 17. The number therefore tells which kind of parameter arrived. Both rows of the header table
// spell the same single keyword.
const remote_alternative cmd_47_alts[] = {{16, 1, &params_44}, {17, 1, &params_46}};
// The only command in this tree with two alternatives; the others have 1 here.
const remote_command cmd_47 = {2, cmd_47_alts};
const remote_item items_48[] = {{REMOTE_FORM_COMMAND, &cmd_47}};
const remote_alternative cmd_49_alts[] = {{18, 0, nullptr}};
const remote_command cmd_49 = {1, cmd_49_alts};
// Commands 18 to 39 are the entries of node_104. They exist as queries only, so nothing below that
// node can be set.
const remote_item items_50[] = {{REMOTE_FORM_QUERY, &cmd_49}};
const remote_alternative cmd_51_alts[] = {{19, 0, nullptr}};
const remote_command cmd_51 = {1, cmd_51_alts};
const remote_item items_52[] = {{REMOTE_FORM_QUERY, &cmd_51}};
const remote_alternative cmd_53_alts[] = {{20, 0, nullptr}};
const remote_command cmd_53 = {1, cmd_53_alts};
const remote_item items_54[] = {{REMOTE_FORM_QUERY, &cmd_53}};
// Holds codes 62 and 63. The longer list kwl_66 gives the same two words the same codes and adds a
// third word, 64.
const remote_keyword_item kwl_55_items[] = {{"F\xC1\xD3\xD4", 62}, {"S\xCC\xCF\xD7", 63}};
const remote_keyword_list kwl_55 = {2, kwl_55_items};
const remote_param_type params_56_types[] = {{REMOTE_PT_KEYWORD, &kwl_55}};
const remote_param_list params_56 = {0, 1, params_56_types};
// The query takes one word from the two-word list, so code 64 can't be asked for in command 21.
const remote_alternative cmd_57_alts[] = {{21, 1, &params_56}};
const remote_command cmd_57 = {1, cmd_57_alts};
const remote_item items_58[] = {{REMOTE_FORM_QUERY, &cmd_57}};
const remote_alternative cmd_59_alts[] = {{22, 0, nullptr}};
const remote_command cmd_59 = {1, cmd_59_alts};
const remote_item items_60[] = {{REMOTE_FORM_QUERY, &cmd_59}};
const remote_alternative cmd_61_alts[] = {{23, 0, nullptr}};
const remote_command cmd_61 = {1, cmd_61_alts};
const remote_item items_62[] = {{REMOTE_FORM_QUERY, &cmd_61}};
const remote_alternative cmd_63_alts[] = {{24, 0, nullptr}};
const remote_command cmd_63 = {1, cmd_63_alts};
const remote_item items_64[] = {{REMOTE_FORM_QUERY, &cmd_63}};
// Codes 26 to 29. Seven queries take their first parameter from this list, 25, 26, 27, 29, 30, 31
// and 32, so a word added or removed here changes what each of them accepts.
const remote_keyword_item kwl_65_items[] = {{"A", 26}, {"C", 27}, {"L\xC9\xCE", 28}, {"O\xC3\xD4\xC1\xD6\xC5", 29}};
const remote_keyword_list kwl_65 = {4, kwl_65_items};
// The three-word version of kwl_55. It serves the second parameter of commands 25, 30, 31 and 32
// and is also the only parameter of command 89.
const remote_keyword_item kwl_66_items[] = {{"F\xC1\xD3\xD4", 62}, {"S\xCC\xCF\xD7", 63}, {"I\xCD\xD0\xD5\xCC\xD3\xC5", 64}};
const remote_keyword_list kwl_66 = {3, kwl_66_items};
// The order of the types is the order of the parameters: first a word from kwl_65, then one from
// kwl_66. That allows 4 times 3, or 12, combinations.
const remote_param_type params_67_types[] = {{REMOTE_PT_KEYWORD, &kwl_65}, {REMOTE_PT_KEYWORD, &kwl_66}};
const remote_param_list params_67 = {0, 2, params_67_types};
const remote_alternative cmd_68_alts[] = {{25, 1, &params_67}};
const remote_command cmd_68 = {1, cmd_68_alts};
const remote_item items_69[] = {{REMOTE_FORM_QUERY, &cmd_68}};
// Differs from params_67 only in its second list: command 26 uses the two-word kwl_55, so it has 4
// times 2, or 8, combinations and never yields code 64.
const remote_param_type params_70_types[] = {{REMOTE_PT_KEYWORD, &kwl_65}, {REMOTE_PT_KEYWORD, &kwl_55}};
const remote_param_list params_70 = {0, 2, params_70_types};
const remote_alternative cmd_71_alts[] = {{26, 1, &params_70}};
const remote_command cmd_71 = {1, cmd_71_alts};
const remote_item items_72[] = {{REMOTE_FORM_QUERY, &cmd_71}};
// Only the first of the two choices is asked for here, so command 27 has four forms, one for each
// word of kwl_65. Command 29 has the same shape with its own list, params_78.
const remote_param_type params_73_types[] = {{REMOTE_PT_KEYWORD, &kwl_65}};
const remote_param_list params_73 = {0, 1, params_73_types};
const remote_alternative cmd_74_alts[] = {{27, 1, &params_73}};
const remote_command cmd_74 = {1, cmd_74_alts};
const remote_item items_75[] = {{REMOTE_FORM_QUERY, &cmd_74}};
// Stands between two queries that need a parameter but takes none itself.
const remote_alternative cmd_76_alts[] = {{28, 0, nullptr}};
const remote_command cmd_76 = {1, cmd_76_alts};
const remote_item items_77[] = {{REMOTE_FORM_QUERY, &cmd_76}};
const remote_param_type params_78_types[] = {{REMOTE_PT_KEYWORD, &kwl_65}};
const remote_param_list params_78 = {0, 1, params_78_types};
const remote_alternative cmd_79_alts[] = {{29, 1, &params_78}};
const remote_command cmd_79 = {1, cmd_79_alts};
const remote_item items_80[] = {{REMOTE_FORM_QUERY, &cmd_79}};
// Has the same contents as params_67, yet is a separate object, as are params_84 and params_87.
// The keyword lists behind them are shared, so an edit to a list reaches commands 25, 30, 31 and
// 32, while an edit to one of these parameter arrays reaches a single command.
const remote_param_type params_81_types[] = {{REMOTE_PT_KEYWORD, &kwl_65}, {REMOTE_PT_KEYWORD, &kwl_66}};
const remote_param_list params_81 = {0, 2, params_81_types};
const remote_alternative cmd_82_alts[] = {{30, 1, &params_81}};
const remote_command cmd_82 = {1, cmd_82_alts};
const remote_item items_83[] = {{REMOTE_FORM_QUERY, &cmd_82}};
const remote_param_type params_84_types[] = {{REMOTE_PT_KEYWORD, &kwl_65}, {REMOTE_PT_KEYWORD, &kwl_66}};
const remote_param_list params_84 = {0, 2, params_84_types};
const remote_alternative cmd_85_alts[] = {{31, 1, &params_84}};
const remote_command cmd_85 = {1, cmd_85_alts};
const remote_item items_86[] = {{REMOTE_FORM_QUERY, &cmd_85}};
const remote_param_type params_87_types[] = {{REMOTE_PT_KEYWORD, &kwl_65}, {REMOTE_PT_KEYWORD, &kwl_66}};
const remote_param_list params_87 = {0, 2, params_87_types};
const remote_alternative cmd_88_alts[] = {{32, 1, &params_87}};
const remote_command cmd_88 = {1, cmd_88_alts};
const remote_item items_89[] = {{REMOTE_FORM_QUERY, &cmd_88}};
// From here to command 39 the queries take no parameter, and their numbers rise in the order of
// the entries in node_104.
const remote_alternative cmd_90_alts[] = {{33, 0, nullptr}};
const remote_command cmd_90 = {1, cmd_90_alts};
const remote_item items_91[] = {{REMOTE_FORM_QUERY, &cmd_90}};
const remote_alternative cmd_92_alts[] = {{34, 0, nullptr}};
const remote_command cmd_92 = {1, cmd_92_alts};
const remote_item items_93[] = {{REMOTE_FORM_QUERY, &cmd_92}};
const remote_alternative cmd_94_alts[] = {{35, 0, nullptr}};
const remote_command cmd_94 = {1, cmd_94_alts};
const remote_item items_95[] = {{REMOTE_FORM_QUERY, &cmd_94}};
const remote_alternative cmd_96_alts[] = {{36, 0, nullptr}};
const remote_command cmd_96 = {1, cmd_96_alts};
const remote_item items_97[] = {{REMOTE_FORM_QUERY, &cmd_96}};
const remote_alternative cmd_98_alts[] = {{37, 0, nullptr}};
const remote_command cmd_98 = {1, cmd_98_alts};
const remote_item items_99[] = {{REMOTE_FORM_QUERY, &cmd_98}};
const remote_alternative cmd_100_alts[] = {{38, 0, nullptr}};
const remote_command cmd_100 = {1, cmd_100_alts};
const remote_item items_101[] = {{REMOTE_FORM_QUERY, &cmd_100}};
const remote_alternative cmd_102_alts[] = {{39, 0, nullptr}};
const remote_command cmd_102 = {1, cmd_102_alts};
const remote_item items_103[] = {{REMOTE_FORM_QUERY, &cmd_102}};
// Several keywords begin alike, and the letters that must be sent keep them apart: LE and LEP, LMA
// and LMI, or LP, LPK and LPKM. Before adding one, compare its required letters with the whole
// list. The entries follow the command numbers from 18 to 39, which makes a missing one easy to
// spot.
const remote_entry node_104_entries[] = {
    {"A\xD5\xD8_1", 1, items_50},
    {"A\xD5\xD8_2", 1, items_52},
    {"D\xCF\xD3\xC5", 1, items_54},
    {"D\xCF\xD3\xC5_L\xC1\xD6", 1, items_58},
    {"EA\xC4", 1, items_60},
    {"ED", 1, items_62},
    {"EL\xC1\xD0\xD3\xC5\xC4", 1, items_64},
    {"I\xCE\xD3\xD4", 1, items_69},
    {"LA\xD6", 1, items_72},
    {"LE\xD1", 1, items_75},
    {"LEP\xC4", 1, items_77},
    {"LI\xC5\xD1", 1, items_80},
    {"LMA\xD8", 1, items_83},
    {"LMI\xCE", 1, items_86},
    {"LP", 1, items_89},
    {"LPK", 1, items_91},
    {"LPKM\xC1\xD8", 1, items_93},
    {"N\xCF_P\xC5\xC1\xCB\xD3", 1, items_95},
    {"O\xD6\xC5\xD2\xCC\xCF\xC1\xC4", 1, items_97},
    {"S\xD4\xC1\xD2\xD4_D\xC1\xD4\xC5", 1, items_99},
    {"S\xD4\xC1\xD2\xD4_T\xC9\xCD\xC5", 1, items_101},
    {"U\xCE\xC4\xC5\xD2\xD2\xC1\xCE\xC7\xC5", 1, items_103},
};
// Commands 18 to 39 make 22 entries. The count is kept by hand and has to follow the array above.
const remote_node node_104 = {22, node_104_entries};
const remote_item items_105[] = {{REMOTE_FORM_NODE, &node_104}};
const remote_alternative cmd_106_alts[] = {{40, 0, nullptr}};
const remote_command cmd_106 = {1, cmd_106_alts};
// Command 40 acts without a parameter and has no query form.
const remote_item items_107[] = {{REMOTE_FORM_COMMAND, &cmd_106}};
// Allows 80 to 140; the query, command 42, returns to the same keyword without a range.
const remote_int_range int_108 = {140, 80};
const remote_param_type params_109_types[] = {{REMOTE_PT_INT, &int_108}};
const remote_param_list params_109 = {0, 1, params_109_types};
const remote_alternative cmd_110_alts[] = {{41, 1, &params_109}};
const remote_command cmd_110 = {1, cmd_110_alts};
const remote_alternative cmd_111_alts[] = {{42, 0, nullptr}};
const remote_command cmd_111 = {1, cmd_111_alts};
const remote_item items_112[] = {{REMOTE_FORM_COMMAND, &cmd_110}, {REMOTE_FORM_QUERY, &cmd_111}};
const remote_alternative cmd_113_alts[] = {{43, 0, nullptr}};
const remote_command cmd_113 = {1, cmd_113_alts};
const remote_item items_114[] = {{REMOTE_FORM_COMMAND, &cmd_113}};
// Codes are written out with each item and needn't rise: 92 comes before 91 here. Sorting the
// words is harmless as long as each one keeps its code. Four commands use this list, 44, 48, 52
// and 56.
const remote_keyword_item kwl_115_items[] = {{"C\xD5\xD2\xD2\xC5\xCE\xD4_K\xD6", 92}, {"N\xCF\xCE\xC5", 91}};
const remote_keyword_list kwl_115 = {2, kwl_115_items};
const remote_param_type params_116_types[] = {{REMOTE_PT_KEYWORD, &kwl_115}};
const remote_param_list params_116 = {0, 1, params_116_types};
const remote_alternative cmd_117_alts[] = {{44, 1, &params_116}};
const remote_command cmd_117 = {1, cmd_117_alts};
const remote_item items_118[] = {{REMOTE_FORM_COMMAND, &cmd_117}};
// Allows 1 to 4 and is shared by commands 45, 49, 53, 57 and 79. A wider range for one of them
// needs a new object, or the other four would change with it.
const remote_int_range int_119 = {4, 1};
const remote_param_type params_120_types[] = {{REMOTE_PT_INT, &int_119}};
const remote_param_list params_120 = {0, 1, params_120_types};
const remote_alternative cmd_121_alts[] = {{45, 1, &params_120}};
const remote_command cmd_121 = {1, cmd_121_alts};
const remote_item items_122[] = {{REMOTE_FORM_COMMAND, &cmd_121}};
// The range is the same on both sides of zero, and its bounds fit a signed 16-bit number.
const remote_int_range int_123 = {30000, -30000};
const remote_int_range int_124 = {12, 1};
const remote_int_range int_125 = {31, 1};
const remote_int_range int_126 = {23, 0};
// Serves two neighbouring parameters in each of the six-number lists, and is used again by the
// shorter lists params_195 and params_205.
const remote_int_range int_127 = {59, 0};
// Six integers in a fixed order, each with its own range. The ranges know nothing of one another:
// the third allows 31 whatever the second holds, so a combination such as 2 followed by 31 fits
// this table, and only code that looks at the numbers together can tell it apart.
const remote_param_type params_128_types[] = {{REMOTE_PT_INT, &int_123}, {REMOTE_PT_INT, &int_124}, {REMOTE_PT_INT, &int_125}, {REMOTE_PT_INT, &int_126}, {REMOTE_PT_INT, &int_127}, {REMOTE_PT_INT, &int_127}};
const remote_param_list params_128 = {0, 6, params_128_types};
const remote_alternative cmd_129_alts[] = {{46, 1, &params_128}};
const remote_command cmd_129 = {1, cmd_129_alts};
const remote_item items_130[] = {{REMOTE_FORM_COMMAND, &cmd_129}};
// The first of four equal groups. Its three commands are 44, 45 and 46, and the groups after it
// repeat them 4, 8 and 12 higher.
const remote_entry node_131_entries[] = {
    {"A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", 1, items_118},
    {"S\xC5\xD4\xD5\xD0_N\xCF", 1, items_122},
    {"T\xC9\xCD\xC5", 1, items_130},
};
const remote_node node_131 = {3, node_131_entries};
const remote_alternative cmd_132_alts[] = {{47, 0, nullptr}};
const remote_command cmd_132 = {1, cmd_132_alts};
// This keyword is a branch and a query at once. Followed by a further keyword it leads to commands
// 44 to 46; asked on its own it is command 47. The query's number comes after those of its
// children, because the numbers were given out from the lower level up.
const remote_item items_133[] = {{REMOTE_FORM_NODE, &node_131}, {REMOTE_FORM_QUERY, &cmd_132}};
const remote_param_type params_134_types[] = {{REMOTE_PT_KEYWORD, &kwl_115}};
const remote_param_list params_134 = {0, 1, params_134_types};
// Starts the second group, commands 48 to 51. Command 48 is the counterpart of 44, using the same
// keyword list kwl_115 through a parameter list of its own.
const remote_alternative cmd_135_alts[] = {{48, 1, &params_134}};
const remote_command cmd_135 = {1, cmd_135_alts};
const remote_item items_136[] = {{REMOTE_FORM_COMMAND, &cmd_135}};
const remote_param_type params_137_types[] = {{REMOTE_PT_INT, &int_119}};
const remote_param_list params_137 = {0, 1, params_137_types};
const remote_alternative cmd_138_alts[] = {{49, 1, &params_137}};
const remote_command cmd_138 = {1, cmd_138_alts};
const remote_item items_139[] = {{REMOTE_FORM_COMMAND, &cmd_138}};
const remote_param_type params_140_types[] = {{REMOTE_PT_INT, &int_123}, {REMOTE_PT_INT, &int_124}, {REMOTE_PT_INT, &int_125}, {REMOTE_PT_INT, &int_126}, {REMOTE_PT_INT, &int_127}, {REMOTE_PT_INT, &int_127}};
const remote_param_list params_140 = {0, 6, params_140_types};
const remote_alternative cmd_141_alts[] = {{50, 1, &params_140}};
const remote_command cmd_141 = {1, cmd_141_alts};
const remote_item items_142[] = {{REMOTE_FORM_COMMAND, &cmd_141}};
// Same keywords as node_131, but different items behind them. The keywords alone don't show which
// group a command is in; that comes from the parent keyword and so from the command number.
const remote_entry node_143_entries[] = {
    {"A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", 1, items_136},
    {"S\xC5\xD4\xD5\xD0_N\xCF", 1, items_139},
    {"T\xC9\xCD\xC5", 1, items_142},
};
const remote_node node_143 = {3, node_143_entries};
const remote_alternative cmd_144_alts[] = {{51, 0, nullptr}};
const remote_command cmd_144 = {1, cmd_144_alts};
const remote_item items_145[] = {{REMOTE_FORM_NODE, &node_143}, {REMOTE_FORM_QUERY, &cmd_144}};
const remote_param_type params_146_types[] = {{REMOTE_PT_KEYWORD, &kwl_115}};
const remote_param_list params_146 = {0, 1, params_146_types};
// Starts the third group, commands 52 to 55. A change that should hold for each group has to be
// made four times, except in the keyword list and the ranges, which the groups share.
const remote_alternative cmd_147_alts[] = {{52, 1, &params_146}};
const remote_command cmd_147 = {1, cmd_147_alts};
const remote_item items_148[] = {{REMOTE_FORM_COMMAND, &cmd_147}};
const remote_param_type params_149_types[] = {{REMOTE_PT_INT, &int_119}};
const remote_param_list params_149 = {0, 1, params_149_types};
const remote_alternative cmd_150_alts[] = {{53, 1, &params_149}};
const remote_command cmd_150 = {1, cmd_150_alts};
const remote_item items_151[] = {{REMOTE_FORM_COMMAND, &cmd_150}};
const remote_param_type params_152_types[] = {{REMOTE_PT_INT, &int_123}, {REMOTE_PT_INT, &int_124}, {REMOTE_PT_INT, &int_125}, {REMOTE_PT_INT, &int_126}, {REMOTE_PT_INT, &int_127}, {REMOTE_PT_INT, &int_127}};
const remote_param_list params_152 = {0, 6, params_152_types};
// Command 54 is 46 plus 8: the distance between matching commands is 4 for each group. Code that
// handles the groups together can get the group from the number, as (54 - 46) / 4 gives 2, the
// third group counted from 0.
const remote_alternative cmd_153_alts[] = {{54, 1, &params_152}};
const remote_command cmd_153 = {1, cmd_153_alts};
const remote_item items_154[] = {{REMOTE_FORM_COMMAND, &cmd_153}};
const remote_entry node_155_entries[] = {
    {"A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", 1, items_148},
    {"S\xC5\xD4\xD5\xD0_N\xCF", 1, items_151},
    {"T\xC9\xCD\xC5", 1, items_154},
};
const remote_node node_155 = {3, node_155_entries};
const remote_alternative cmd_156_alts[] = {{55, 0, nullptr}};
const remote_command cmd_156 = {1, cmd_156_alts};
const remote_item items_157[] = {{REMOTE_FORM_NODE, &node_155}, {REMOTE_FORM_QUERY, &cmd_156}};
const remote_param_type params_158_types[] = {{REMOTE_PT_KEYWORD, &kwl_115}};
const remote_param_list params_158 = {0, 1, params_158_types};
// Starts the fourth and last group, commands 56 to 59.
const remote_alternative cmd_159_alts[] = {{56, 1, &params_158}};
const remote_command cmd_159 = {1, cmd_159_alts};
const remote_item items_160[] = {{REMOTE_FORM_COMMAND, &cmd_159}};
const remote_param_type params_161_types[] = {{REMOTE_PT_INT, &int_119}};
const remote_param_list params_161 = {0, 1, params_161_types};
const remote_alternative cmd_162_alts[] = {{57, 1, &params_161}};
const remote_command cmd_162 = {1, cmd_162_alts};
const remote_item items_163[] = {{REMOTE_FORM_COMMAND, &cmd_162}};
const remote_param_type params_164_types[] = {{REMOTE_PT_INT, &int_123}, {REMOTE_PT_INT, &int_124}, {REMOTE_PT_INT, &int_125}, {REMOTE_PT_INT, &int_126}, {REMOTE_PT_INT, &int_127}, {REMOTE_PT_INT, &int_127}};
const remote_param_list params_164 = {0, 6, params_164_types};
const remote_alternative cmd_165_alts[] = {{58, 1, &params_164}};
const remote_command cmd_165 = {1, cmd_165_alts};
const remote_item items_166[] = {{REMOTE_FORM_COMMAND, &cmd_165}};
const remote_entry node_167_entries[] = {
    {"A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", 1, items_160},
    {"S\xC5\xD4\xD5\xD0_N\xCF", 1, items_163},
    {"T\xC9\xCD\xC5", 1, items_166},
};
const remote_node node_167 = {3, node_167_entries};
const remote_alternative cmd_168_alts[] = {{59, 0, nullptr}};
const remote_command cmd_168 = {1, cmd_168_alts};
// Like its three counterparts, this keyword holds a node and a query, so its entry in node_235 has
// to carry the count 2.
const remote_item items_169[] = {{REMOTE_FORM_NODE, &node_167}, {REMOTE_FORM_QUERY, &cmd_168}};
// The shorter of two related lists: kwl_180 has these words with the same codes, 87 and 88, and
// adds 89 and 90.
const remote_keyword_item kwl_170_items[] = {{"O\xD5\xD4", 87}, {"I\xCE", 88}};
const remote_keyword_list kwl_170 = {2, kwl_170_items};
const remote_param_type params_171_types[] = {{REMOTE_PT_KEYWORD, &kwl_170}};
const remote_param_list params_171 = {0, 1, params_171_types};
const remote_alternative cmd_172_alts[] = {{60, 1, &params_171}};
const remote_command cmd_172 = {1, cmd_172_alts};
const remote_alternative cmd_173_alts[] = {{61, 0, nullptr}};
const remote_command cmd_173 = {1, cmd_173_alts};
const remote_item items_174[] = {{REMOTE_FORM_COMMAND, &cmd_172}, {REMOTE_FORM_QUERY, &cmd_173}};
// Codes 85 and 86 belong to commands 62 and 63, which have their own keyword beside that of
// commands 60 and 61.
const remote_keyword_item kwl_175_items[] = {{"L\xC9\xCE\xC5\xC1\xD2_F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", 85}, {"D\xC5\xD4\xC5\xC3\xD4\xCF\xD2_1_F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", 86}};
const remote_keyword_list kwl_175 = {2, kwl_175_items};
const remote_param_type params_176_types[] = {{REMOTE_PT_KEYWORD, &kwl_175}};
const remote_param_list params_176 = {0, 1, params_176_types};
const remote_alternative cmd_177_alts[] = {{62, 1, &params_176}};
const remote_command cmd_177 = {1, cmd_177_alts};
const remote_alternative cmd_178_alts[] = {{63, 0, nullptr}};
const remote_command cmd_178 = {1, cmd_178_alts};
const remote_item items_179[] = {{REMOTE_FORM_COMMAND, &cmd_177}, {REMOTE_FORM_QUERY, &cmd_178}};
// The first two codes are the same as in kwl_170, so a code of 87 or 88 means the same word
// whether it came through command 60 or 64. The codes 89 and 90 can only come through command 64.
const remote_keyword_item kwl_180_items[] = {{"O\xD5\xD4", 87}, {"I\xCE", 88}, {"T\xD2\xC9\xC7\xC7\xC5\xD2_I\xCE", 89}, {"T\xD2\xC9\xC7\xC7\xC5\xD2_O\xD5\xD4", 90}};
const remote_keyword_list kwl_180 = {4, kwl_180_items};
const remote_param_type params_181_types[] = {{REMOTE_PT_KEYWORD, &kwl_180}};
const remote_param_list params_181 = {0, 1, params_181_types};
const remote_alternative cmd_182_alts[] = {{64, 1, &params_181}};
const remote_command cmd_182 = {1, cmd_182_alts};
const remote_alternative cmd_183_alts[] = {{65, 0, nullptr}};
const remote_command cmd_183 = {1, cmd_183_alts};
const remote_item items_184[] = {{REMOTE_FORM_COMMAND, &cmd_182}, {REMOTE_FORM_QUERY, &cmd_183}};
// Real ranges follow the integer ones in putting the upper bound first: this one allows 70 to 100.
// The real_226 range further down also ends at 100 but starts at 0, so the two can't be merged.
const remote_real_range real_185 = {100.0f, 70.0f};
const remote_param_type params_186_types[] = {{REMOTE_PT_REAL, &real_185}};
const remote_param_list params_186 = {0, 1, params_186_types};
const remote_alternative cmd_187_alts[] = {{66, 1, &params_186}};
const remote_command cmd_187 = {1, cmd_187_alts};
const remote_alternative cmd_188_alts[] = {{67, 0, nullptr}};
const remote_command cmd_188 = {1, cmd_188_alts};
const remote_item items_189[] = {{REMOTE_FORM_COMMAND, &cmd_187}, {REMOTE_FORM_QUERY, &cmd_188}};
// Only two values, 4 and 5, fit this range.
const remote_int_range int_190 = {5, 4};
const remote_param_type params_191_types[] = {{REMOTE_PT_INT, &int_190}};
const remote_param_list params_191 = {0, 1, params_191_types};
const remote_alternative cmd_192_alts[] = {{68, 1, &params_191}};
const remote_command cmd_192 = {1, cmd_192_alts};
const remote_alternative cmd_193_alts[] = {{69, 0, nullptr}};
const remote_command cmd_193 = {1, cmd_193_alts};
const remote_item items_194[] = {{REMOTE_FORM_COMMAND, &cmd_192}, {REMOTE_FORM_QUERY, &cmd_193}};
// Two numbers, 0 to 23 and 0 to 59. The ranges are the same objects that the fourth and fifth
// parameters of the six-number lists use.
const remote_param_type params_195_types[] = {{REMOTE_PT_INT, &int_126}, {REMOTE_PT_INT, &int_127}};
const remote_param_list params_195 = {0, 2, params_195_types};
const remote_alternative cmd_196_alts[] = {{70, 1, &params_195}};
const remote_command cmd_196 = {1, cmd_196_alts};
const remote_alternative cmd_197_alts[] = {{71, 0, nullptr}};
const remote_command cmd_197 = {1, cmd_197_alts};
const remote_item items_198[] = {{REMOTE_FORM_COMMAND, &cmd_196}, {REMOTE_FORM_QUERY, &cmd_197}};
// Allows 0 to 180.
const remote_real_range real_199 = {180.0f, 0.0f};
const remote_param_type params_200_types[] = {{REMOTE_PT_REAL, &real_199}};
const remote_param_list params_200 = {0, 1, params_200_types};
const remote_alternative cmd_201_alts[] = {{72, 1, &params_200}};
const remote_command cmd_201 = {1, cmd_201_alts};
const remote_alternative cmd_202_alts[] = {{73, 0, nullptr}};
const remote_command cmd_202 = {1, cmd_202_alts};
const remote_item items_203[] = {{REMOTE_FORM_COMMAND, &cmd_201}, {REMOTE_FORM_QUERY, &cmd_202}};
const remote_int_range int_204 = {99, 0};
// Three numbers: the first may reach 99, and the other two share the 0 to 59 range. With the first
// range being separate, it can change without touching the six-number lists.
const remote_param_type params_205_types[] = {{REMOTE_PT_INT, &int_204}, {REMOTE_PT_INT, &int_127}, {REMOTE_PT_INT, &int_127}};
const remote_param_list params_205 = {0, 3, params_205_types};
const remote_alternative cmd_206_alts[] = {{74, 1, &params_205}};
const remote_command cmd_206 = {1, cmd_206_alts};
const remote_alternative cmd_207_alts[] = {{75, 0, nullptr}};
const remote_command cmd_207 = {1, cmd_207_alts};
const remote_item items_208[] = {{REMOTE_FORM_COMMAND, &cmd_206}, {REMOTE_FORM_QUERY, &cmd_207}};
// Listed with the higher code first, 84 and then 83; the code beside the word counts, not its
// place in the list.
const remote_keyword_item kwl_209_items[] = {{"R\xC1\xCE\xC4\xCF\xCD", 84}, {"F\xD2\xCF\xCE\xD4\xC1\xCC", 83}};
const remote_keyword_list kwl_209 = {2, kwl_209_items};
const remote_param_type params_210_types[] = {{REMOTE_PT_KEYWORD, &kwl_209}};
const remote_param_list params_210 = {0, 1, params_210_types};
const remote_alternative cmd_211_alts[] = {{76, 1, &params_210}};
const remote_command cmd_211 = {1, cmd_211_alts};
const remote_alternative cmd_212_alts[] = {{77, 0, nullptr}};
const remote_command cmd_212 = {1, cmd_212_alts};
const remote_item items_213[] = {{REMOTE_FORM_COMMAND, &cmd_211}, {REMOTE_FORM_QUERY, &cmd_212}};
// Differs from int_119 in its lower bound alone: command 78 also accepts 0, while command 79
// starts at 1. The two ranges must not be joined, or one of the commands would gain or lose the 0.
const remote_int_range int_214 = {4, 0};
const remote_param_type params_215_types[] = {{REMOTE_PT_INT, &int_214}};
const remote_param_list params_215 = {0, 1, params_215_types};
const remote_alternative cmd_216_alts[] = {{78, 1, &params_215}};
const remote_command cmd_216 = {1, cmd_216_alts};
// Commands 78 and 79 have no query form, so their entries in node_235 carry the count 1.
const remote_item items_217[] = {{REMOTE_FORM_COMMAND, &cmd_216}};
const remote_param_type params_218_types[] = {{REMOTE_PT_INT, &int_119}};
const remote_param_list params_218 = {0, 1, params_218_types};
const remote_alternative cmd_219_alts[] = {{79, 1, &params_218}};
const remote_command cmd_219 = {1, cmd_219_alts};
const remote_item items_220[] = {{REMOTE_FORM_COMMAND, &cmd_219}};
// Codes 82 and 81, shared by commands 80, 84 and 109. The first word has another code, 17, in
// kwl_36.
const remote_keyword_item kwl_221_items[] = {{"OF\xC6", 82}, {"ON", 81}};
const remote_keyword_list kwl_221 = {2, kwl_221_items};
const remote_param_type params_222_types[] = {{REMOTE_PT_KEYWORD, &kwl_221}};
const remote_param_list params_222 = {0, 1, params_222_types};
const remote_alternative cmd_223_alts[] = {{80, 1, &params_222}};
const remote_command cmd_223 = {1, cmd_223_alts};
const remote_alternative cmd_224_alts[] = {{81, 0, nullptr}};
const remote_command cmd_224 = {1, cmd_224_alts};
const remote_item items_225[] = {{REMOTE_FORM_COMMAND, &cmd_223}, {REMOTE_FORM_QUERY, &cmd_224}};
// Allows 0 to 100, for command 82.
const remote_real_range real_226 = {100.0f, 0.0f};
const remote_param_type params_227_types[] = {{REMOTE_PT_REAL, &real_226}};
const remote_param_list params_227 = {0, 1, params_227_types};
const remote_alternative cmd_228_alts[] = {{82, 1, &params_227}};
const remote_command cmd_228 = {1, cmd_228_alts};
const remote_alternative cmd_229_alts[] = {{83, 0, nullptr}};
const remote_command cmd_229 = {1, cmd_229_alts};
const remote_item items_230[] = {{REMOTE_FORM_COMMAND, &cmd_228}, {REMOTE_FORM_QUERY, &cmd_229}};
const remote_param_type params_231_types[] = {{REMOTE_PT_KEYWORD, &kwl_221}};
const remote_param_list params_231 = {0, 1, params_231_types};
const remote_alternative cmd_232_alts[] = {{84, 1, &params_231}};
const remote_command cmd_232 = {1, cmd_232_alts};
const remote_alternative cmd_233_alts[] = {{85, 0, nullptr}};
const remote_command cmd_233 = {1, cmd_233_alts};
const remote_item items_234[] = {{REMOTE_FORM_COMMAND, &cmd_232}, {REMOTE_FORM_QUERY, &cmd_233}};
// The count tells how many items lie behind a keyword. It is 2 for sixteen of the eighteen
// entries, and the pair can differ in kind: the first four have a node and a query, the others a
// command and a query. Commands 78 and 79 have one item. Too low a count would hide the query, and
// too high a one would read past the array.
const remote_entry node_235_entries[] = {
    {"A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_1", 2, items_133},
    {"A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_2", 2, items_145},
    {"A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_3", 2, items_157},
    {"A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_4", 2, items_169},
    {"A\xD5\xD8_1", 2, items_174},
    {"A\xD5\xD8_1_FW", 2, items_179},
    {"A\xD5\xD8_2", 2, items_184},
    {"C\xD2\xC9\xD4\xC5\xD2\xC9\xCF\xCE_L\xC5\xD6\xC5\xCC", 2, items_189},
    {"E\xD8\xC3\xC8\xC1\xCE\xC7\xC5_R\xC1\xD4\xC5", 2, items_194},
    {"E\xD8\xD0\xCF\xD3\xD5\xD2\xC5_T\xC9\xCD\xC5", 2, items_198},
    {"P\xC5\xC1\xCB\xD3_O\xD6\xC5\xD2", 2, items_203},
    {"P\xD2\xC5\xD3\xC5\xD4_T\xC9\xCD\xC5", 2, items_208},
    {"R\xC1\xCE\xC4\xCF\xCD_F\xD2\xCF\xCE\xD4\xC1\xCC", 2, items_213},
    {"R\xC5\xC3\xC1\xCC\xCC", 1, items_217},
    {"SA\xD6\xC5", 1, items_220},
    {"SE\xD1\xD5\xC5\xCE\xC3\xC5", 2, items_225},
    {"T\xC8\xD2\xC5\xD3\xC8\xCF\xCC\xC4_L\xC5\xD6\xC5\xCC", 2, items_230},
    {"W\xC9\xCE\xC4_S\xC3\xD2\xC5\xC5\xCE", 2, items_234},
};
const remote_node node_235 = {18, node_235_entries};
// Reaches commands 44 to 85 through one branch. The keyword has no command or query of its own.
const remote_item items_236[] = {{REMOTE_FORM_NODE, &node_235}};
const remote_alternative cmd_237_alts[] = {{86, 0, nullptr}};
const remote_command cmd_237 = {1, cmd_237_alts};
// Command 86 is a query straight below the root, without parameters.
const remote_item items_238[] = {{REMOTE_FORM_QUERY, &cmd_237}};
// The same six ranges as in the four groups above, but in command 87, which has a query form
// beside it, command 88. Commands 46, 50, 54 and 58 have none at their own level; their values are
// asked for, if at all, through the parent keyword.
const remote_param_type params_239_types[] = {{REMOTE_PT_INT, &int_123}, {REMOTE_PT_INT, &int_124}, {REMOTE_PT_INT, &int_125}, {REMOTE_PT_INT, &int_126}, {REMOTE_PT_INT, &int_127}, {REMOTE_PT_INT, &int_127}};
const remote_param_list params_239 = {0, 6, params_239_types};
const remote_alternative cmd_240_alts[] = {{87, 1, &params_239}};
const remote_command cmd_240 = {1, cmd_240_alts};
const remote_alternative cmd_241_alts[] = {{88, 0, nullptr}};
const remote_command cmd_241 = {1, cmd_241_alts};
const remote_item items_242[] = {{REMOTE_FORM_COMMAND, &cmd_240}, {REMOTE_FORM_QUERY, &cmd_241}};
// A level with a single entry. The keyword above it still has to be sent, since commands 87 and 88
// hang below this node and not below the root.
const remote_entry node_243_entries[] = {
    {"T\xC9\xCD\xC5", 2, items_242},
};
const remote_node node_243 = {1, node_243_entries};
const remote_item items_244[] = {{REMOTE_FORM_NODE, &node_243}};
// The list that is a second parameter in commands 25 and 30 to 32 stands alone here, as the
// setting of command 89.
const remote_param_type params_245_types[] = {{REMOTE_PT_KEYWORD, &kwl_66}};
const remote_param_list params_245 = {0, 1, params_245_types};
const remote_alternative cmd_246_alts[] = {{89, 1, &params_245}};
const remote_command cmd_246 = {1, cmd_246_alts};
const remote_alternative cmd_247_alts[] = {{90, 0, nullptr}};
const remote_command cmd_247 = {1, cmd_247_alts};
const remote_item items_248[] = {{REMOTE_FORM_COMMAND, &cmd_246}, {REMOTE_FORM_QUERY, &cmd_247}};
const remote_alternative cmd_249_alts[] = {{91, 0, nullptr}};
const remote_command cmd_249 = {1, cmd_249_alts};
const remote_item items_250[] = {{REMOTE_FORM_QUERY, &cmd_249}};
const remote_alternative cmd_251_alts[] = {{92, 0, nullptr}};
const remote_command cmd_251 = {1, cmd_251_alts};
const remote_alternative cmd_252_alts[] = {{93, 0, nullptr}};
const remote_command cmd_252 = {1, cmd_252_alts};
// A pair in which neither form has a parameter: 92 is the command and 93 the query, and only the
// form used keeps them apart.
const remote_item items_253[] = {{REMOTE_FORM_COMMAND, &cmd_251}, {REMOTE_FORM_QUERY, &cmd_252}};
const remote_alternative cmd_254_alts[] = {{94, 0, nullptr}};
const remote_command cmd_254 = {1, cmd_254_alts};
const remote_item items_255[] = {{REMOTE_FORM_QUERY, &cmd_254}};
const remote_alternative cmd_256_alts[] = {{95, 0, nullptr}};
const remote_command cmd_256 = {1, cmd_256_alts};
const remote_item items_257[] = {{REMOTE_FORM_COMMAND, &cmd_256}};
// Allows -3 to 3, again with the upper bound first.
const remote_real_range real_258 = {3.0f, -3.0f};
const remote_param_type params_259_types[] = {{REMOTE_PT_REAL, &real_258}};
const remote_param_list params_259 = {0, 1, params_259_types};
const remote_alternative cmd_260_alts[] = {{96, 1, &params_259}};
const remote_command cmd_260 = {1, cmd_260_alts};
const remote_alternative cmd_261_alts[] = {{97, 0, nullptr}};
const remote_command cmd_261 = {1, cmd_261_alts};
const remote_item items_262[] = {{REMOTE_FORM_COMMAND, &cmd_260}, {REMOTE_FORM_QUERY, &cmd_261}};
// Separate from str_10, so the 10 here and the 12 there can change independently. Command 98 is
// the only user.
const remote_string_info str_263 = {10};
const remote_param_type params_264_types[] = {{REMOTE_PT_STRING, &str_263}};
const remote_param_list params_264 = {0, 1, params_264_types};
const remote_alternative cmd_265_alts[] = {{98, 1, &params_264}};
const remote_command cmd_265 = {1, cmd_265_alts};
const remote_alternative cmd_266_alts[] = {{99, 0, nullptr}};
const remote_command cmd_266 = {1, cmd_266_alts};
const remote_item items_267[] = {{REMOTE_FORM_COMMAND, &cmd_265}, {REMOTE_FORM_QUERY, &cmd_266}};
const remote_alternative cmd_268_alts[] = {{100, 0, nullptr}};
const remote_command cmd_268 = {1, cmd_268_alts};
const remote_item items_269[] = {{REMOTE_FORM_QUERY, &cmd_268}};
const remote_alternative cmd_270_alts[] = {{101, 0, nullptr}};
const remote_command cmd_270 = {1, cmd_270_alts};
const remote_item items_271[] = {{REMOTE_FORM_QUERY, &cmd_270}};
const remote_alternative cmd_272_alts[] = {{102, 0, nullptr}};
const remote_command cmd_272 = {1, cmd_272_alts};
// Commands 102 and 104 to 108 are triggers without parameters or a query form; 103, between them,
// is a query.
const remote_item items_273[] = {{REMOTE_FORM_COMMAND, &cmd_272}};
const remote_alternative cmd_274_alts[] = {{103, 0, nullptr}};
const remote_command cmd_274 = {1, cmd_274_alts};
const remote_item items_275[] = {{REMOTE_FORM_QUERY, &cmd_274}};
const remote_alternative cmd_276_alts[] = {{104, 0, nullptr}};
const remote_command cmd_276 = {1, cmd_276_alts};
const remote_item items_277[] = {{REMOTE_FORM_COMMAND, &cmd_276}};
const remote_alternative cmd_278_alts[] = {{105, 0, nullptr}};
const remote_command cmd_278 = {1, cmd_278_alts};
const remote_item items_279[] = {{REMOTE_FORM_COMMAND, &cmd_278}};
const remote_alternative cmd_280_alts[] = {{106, 0, nullptr}};
const remote_command cmd_280 = {1, cmd_280_alts};
const remote_item items_281[] = {{REMOTE_FORM_COMMAND, &cmd_280}};
const remote_alternative cmd_282_alts[] = {{107, 0, nullptr}};
const remote_command cmd_282 = {1, cmd_282_alts};
const remote_item items_283[] = {{REMOTE_FORM_COMMAND, &cmd_282}};
const remote_alternative cmd_284_alts[] = {{108, 0, nullptr}};
const remote_command cmd_284 = {1, cmd_284_alts};
const remote_item items_285[] = {{REMOTE_FORM_COMMAND, &cmd_284}};
// Uses the two-word list of commands 80 and 84. Unlike those, command 109 has no query partner.
const remote_param_type params_286_types[] = {{REMOTE_PT_KEYWORD, &kwl_221}};
const remote_param_list params_286 = {0, 1, params_286_types};
const remote_alternative cmd_287_alts[] = {{109, 1, &params_286}};
const remote_command cmd_287 = {1, cmd_287_alts};
const remote_item items_288[] = {{REMOTE_FORM_COMMAND, &cmd_287}};
const remote_alternative cmd_289_alts[] = {{110, 0, nullptr}};
const remote_command cmd_289 = {1, cmd_289_alts};
const remote_item items_290[] = {{REMOTE_FORM_QUERY, &cmd_289}};
// Keywords without escapes, such as "BAT", "MICNO", "PREAMP" and "ZT", have no letter that may be
// dropped and must be sent whole. One entry has the same name as its parent, so the full header of
// command 109 is "TESTMODE" twice.
const remote_entry node_291_entries[] = {
    {"BAT", 1, items_250},
    {"D\xC5\xC3\xC1\xD9", 2, items_253},
    {"D\xC5\xC3\xC1\xD9_RU\xCE\xCE\xC9\xCE\xC7", 1, items_255},
    {"INIT\xC9\xC1\xCC_CAL\xC9\xC2\xD2\xC1\xD4\xC9\xCF\xCE", 1, items_257},
    {"KF\xC1\xC3\xD4\xCF\xD2", 2, items_262},
    {"MICNO", 2, items_267},
    {"O\xD6\xC5\xD2\xCC\xCF\xC1\xC4", 1, items_269},
    {"PREAMP", 1, items_271},
    {"RE\xD3\xC5\xD4_D\xC5\xC3\xC1\xD9", 1, items_273},
    {"REF", 1, items_275},
    {"SE\xD4_D\xC5\xC3\xC1\xD9", 1, items_277},
    {"ST\xC1\xD2\xD4_D\xC5\xC3\xC1\xD9", 1, items_279},
    {"T\xD9\xD0\xC5_D\xC5\xC3\xC1\xD9_1", 1, items_281},
    {"T\xD9\xD0\xC5_D\xC5\xC3\xC1\xD9_2", 1, items_283},
    {"T\xD9\xD0\xC5_D\xC5\xC3\xC1\xD9_Q", 1, items_285},
    {"TESTMODE", 1, items_288},
    {"ZT", 1, items_290},
};
// Seventeen keywords cover the twenty commands 91 to 110, because three of them hold a command and
// a query.
const remote_node node_291 = {17, node_291_entries};
const remote_item items_292[] = {{REMOTE_FORM_NODE, &node_291}};
const remote_alternative cmd_293_alts[] = {{111, 0, nullptr}};
const remote_command cmd_293 = {1, cmd_293_alts};
// Carries the highest number, 111. A command added after it needs number 112, a path and a larger
// kv5104_header_paths.
const remote_item items_294[] = {{REMOTE_FORM_QUERY, &cmd_293}};
// The top level, where reading a header begins. Simple keywords lead to commands at once, and the
// others lead down to a node. The tree is defined from the leaves up, since an object has to be
// declared before its address can be taken; that is why the root comes last.
const remote_entry node_295_entries[] = {
    {"B\xC1\xCE\xC4\xD7\xC9\xC4\xD4\xC8", 2, items_5},
    {"C\xCF\xCE\xD4\xC9\xCE\xD5\xC5", 1, items_7},
    {"E\xD2\xD2\xCF\xD2", 1, items_9},
    {"F\xC9\xCC\xC5", 1, items_25},
    {"F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7_1", 2, items_30},
    {"F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7_2", 2, items_35},
    {"H\xC5\xC1\xC4\xC5\xD2", 2, items_40},
    {"I\xC4\xC5\xCE\xD4\xC9\xC6\xD9", 1, items_42},
    {"K\xC5\xD9", 1, items_48},
    {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", 1, items_105},
    {"PAU\xD3\xC5", 1, items_107},
    {"RA\xCE\xC7\xC5", 2, items_112},
    {"RE\xD3\xC5\xD4", 1, items_114},
    {"SE\xD4\xD5\xD0", 1, items_236},
    {"ST\xC1\xD4\xD5\xD3", 1, items_238},
    {"SY\xD3\xD4\xC5\xCD", 1, items_244},
    {"T\xC9\xCD\xC5_W\xC7\xD4", 2, items_248},
    {"TESTMODE", 1, items_292},
    {"V\xC5\xD2\xD3\xC9\xCF\xCE", 1, items_294},
};
// Nineteen keywords at the top, counted by hand like the lower levels.
const remote_node node_295 = {19, node_295_entries};
}  // namespace

// Declared extern first because the definition is const and would otherwise be visible in this
// file only. The nodes below the root stay private and are reached through this object.
extern const remote_node kv5104_remote_tree;
// Copies the count and the pointer of the root. The entries aren't duplicated: both objects lead
// to node_295_entries, so an edit there shows through either.
const remote_node kv5104_remote_tree = node_295;

// The declaration gives the const array external linkage, as for the tree above.
extern const char* const kv5104_keyword_codes[];
// Turns a code back into its word: the position in this array is the code used in the keyword
// lists. "UP" is the seventh word and has code 6; "F20" stands at 33, as in kwl_26. Words are
// repeated where lists have their own codes, such as "A" at 26 and 30, so duplicates must stay.
// Codes that no list above uses, 20 for example, still hold their row. With the size fixed at 95,
// too many words fail to compile, but too few would leave null pointers at the end without an
// error.
const char* const kv5104_keyword_codes[95] = {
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
    "F10K", "F12K5", "F\xC1\xD3\xD4", "S\xCC\xCF\xD7", "I\xCD\xD0\xD5\xCC\xD3\xC5", "Q",
    "P\xC5\xC1\xCB", "R\xCD\xD3", "O\xC3\xD4\xC1\xD6\xC5_3", "O\xC3\xD4\xC1\xD6\xC5_1", "B\xD2\xCF\xC1\xC4", "K\xC9\xCC\xCF",
    "M\xC9\xCC\xCC\xC9", "U\xC9\xC3\xD2\xCF", "N\xC1\xCE\xCF", "P\xC9\xC3\xCF", "M\xC5\xC1\xD3\xD5\xD2\xC9\xCE\xC7", "P\xC1\xD5\xD3\xC5\xC4",
    "F\xD5\xCE\xC3\xD4\xC9\xCF\xCE_N\xCF\xD4_I\xCD\xD0\xCC\xC5\xCD\xC5\xCE\xD4\xC5\xC4", "TW_I1000", "TW_Q1000", "ON", "OF\xC6", "F\xD2\xCF\xCE\xD4\xC1\xCC",
    "R\xC1\xCE\xC4\xCF\xCD", "L\xC9\xCE\xC5\xC1\xD2_F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", "D\xC5\xD4\xC5\xC3\xD4\xCF\xD2_1_F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", "O\xD5\xD4", "I\xCE", "T\xD2\xC9\xC7\xC7\xC5\xD2_I\xCE",
    "T\xD2\xC9\xC7\xC7\xC5\xD2_O\xD5\xD4", "N\xCF\xCE\xC5", "C\xD5\xD2\xD2\xC5\xCE\xD4_K\xD6", "F\xC9\xCC\xC5_O\xCB", "F\xC9\xCC\xC5_F\xC1\xC9\xCC",
};

namespace {
// Each path lists the keywords from the top level down and ends with a null pointer, so a reader
// needs no length. Paths 0 and 1 are equal because a setting and its query have one header between
// them and two numbers.
const char* const path_0[] = {"B\xC1\xCE\xC4\xD7\xC9\xC4\xD4\xC8", nullptr};
const char* const path_1[] = {"B\xC1\xCE\xC4\xD7\xC9\xC4\xD4\xC8", nullptr};
const char* const path_2[] = {"C\xCF\xCE\xD4\xC9\xCE\xD5\xC5", nullptr};
const char* const path_3[] = {"E\xD2\xD2\xCF\xD2", nullptr};
// Two keywords, since command 4 sits below a branch. The spellings repeat those of the tree, bit 7
// included, and have to be changed in both places.
const char* const path_4[] = {"F\xC9\xCC\xC5", "C\xCF\xD0\xD9", nullptr};
const char* const path_5[] = {"F\xC9\xCC\xC5", "DE\xCC\xC5\xD4\xC5", nullptr};
const char* const path_6[] = {"F\xC9\xCC\xC5", "DI\xD2\xC5\xC3\xD4\xCF\xD2\xD9", nullptr};
const char* const path_7[] = {"F\xC9\xCC\xC5", "S\xD0\xC1\xC3\xC5", nullptr};
const char* const path_8[] = {"F\xC9\xCC\xC5", "SA\xD6\xC5", nullptr};
const char* const path_9[] = {"F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7_1", nullptr};
const char* const path_10[] = {"F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7_1", nullptr};
const char* const path_11[] = {"F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7_2", nullptr};
const char* const path_12[] = {"F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7_2", nullptr};
const char* const path_13[] = {"H\xC5\xC1\xC4\xC5\xD2", nullptr};
const char* const path_14[] = {"H\xC5\xC1\xC4\xC5\xD2", nullptr};
const char* const path_15[] = {"I\xC4\xC5\xCE\xD4\xC9\xC6\xD9", nullptr};
// Paths 16 and 17 are equal for another reason than most such pairs: they are the integer and the
// keyword alternative of one command, not a command and its query.
const char* const path_16[] = {"K\xC5\xD9", nullptr};
const char* const path_17[] = {"K\xC5\xD9", nullptr};
// Paths 18 to 39 share their first keyword and take the second from node_104 in the order of its
// entries.
const char* const path_18[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "A\xD5\xD8_1", nullptr};
const char* const path_19[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "A\xD5\xD8_2", nullptr};
const char* const path_20[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "D\xCF\xD3\xC5", nullptr};
const char* const path_21[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "D\xCF\xD3\xC5_L\xC1\xD6", nullptr};
const char* const path_22[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "EA\xC4", nullptr};
const char* const path_23[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "ED", nullptr};
const char* const path_24[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "EL\xC1\xD0\xD3\xC5\xC4", nullptr};
const char* const path_25[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "I\xCE\xD3\xD4", nullptr};
// Parameters don't belong to a path: command 26 takes two, but its path holds the two keywords of
// the header and nothing else.
const char* const path_26[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LA\xD6", nullptr};
const char* const path_27[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LE\xD1", nullptr};
const char* const path_28[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LEP\xC4", nullptr};
const char* const path_29[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LI\xC5\xD1", nullptr};
const char* const path_30[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LMA\xD8", nullptr};
const char* const path_31[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LMI\xCE", nullptr};
const char* const path_32[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LP", nullptr};
const char* const path_33[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LPK", nullptr};
const char* const path_34[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LPKM\xC1\xD8", nullptr};
const char* const path_35[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "N\xCF_P\xC5\xC1\xCB\xD3", nullptr};
const char* const path_36[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "O\xD6\xC5\xD2\xCC\xCF\xC1\xC4", nullptr};
const char* const path_37[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "S\xD4\xC1\xD2\xD4_D\xC1\xD4\xC5", nullptr};
const char* const path_38[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "S\xD4\xC1\xD2\xD4_T\xC9\xCD\xC5", nullptr};
const char* const path_39[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "U\xCE\xC4\xC5\xD2\xD2\xC1\xCE\xC7\xC5", nullptr};
// Back to a single keyword, since command 40 lies at the top level.
const char* const path_40[] = {"PAU\xD3\xC5", nullptr};
const char* const path_41[] = {"RA\xCE\xC7\xC5", nullptr};
const char* const path_42[] = {"RA\xCE\xC7\xC5", nullptr};
const char* const path_43[] = {"RE\xD3\xC5\xD4", nullptr};
// The deepest headers have three keywords and the null pointer, so an array here has at most four
// elements. This is the first of the twelve paths of that length.
const char* const path_44[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_1", "A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", nullptr};
const char* const path_45[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_1", "S\xC5\xD4\xD5\xD0_N\xCF", nullptr};
const char* const path_46[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_1", "T\xC9\xCD\xC5", nullptr};
// The query of the whole group: its path is that of commands 44 to 46 without the last keyword. It
// follows its children, just as its number does.
const char* const path_47[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_1", nullptr};
// The second group repeats the four paths above with another middle keyword; path_48 matches
// path_44, and path_51 matches path_47.
const char* const path_48[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_2", "A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", nullptr};
const char* const path_49[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_2", "S\xC5\xD4\xD5\xD0_N\xCF", nullptr};
const char* const path_50[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_2", "T\xC9\xCD\xC5", nullptr};
const char* const path_51[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_2", nullptr};
// Third group, commands 52 to 55, in the same order of three commands and their parent's query.
const char* const path_52[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_3", "A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", nullptr};
const char* const path_53[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_3", "S\xC5\xD4\xD5\xD0_N\xCF", nullptr};
const char* const path_54[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_3", "T\xC9\xCD\xC5", nullptr};
const char* const path_55[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_3", nullptr};
// Fourth group, commands 56 to 59.
const char* const path_56[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_4", "A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", nullptr};
const char* const path_57[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_4", "S\xC5\xD4\xD5\xD0_N\xCF", nullptr};
const char* const path_58[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_4", "T\xC9\xCD\xC5", nullptr};
const char* const path_59[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_4", nullptr};
// From here to path 77 the paths come in equal pairs, the setting on the even number and the query
// on the odd one.
const char* const path_60[] = {"SE\xD4\xD5\xD0", "A\xD5\xD8_1", nullptr};
const char* const path_61[] = {"SE\xD4\xD5\xD0", "A\xD5\xD8_1", nullptr};
const char* const path_62[] = {"SE\xD4\xD5\xD0", "A\xD5\xD8_1_FW", nullptr};
const char* const path_63[] = {"SE\xD4\xD5\xD0", "A\xD5\xD8_1_FW", nullptr};
const char* const path_64[] = {"SE\xD4\xD5\xD0", "A\xD5\xD8_2", nullptr};
const char* const path_65[] = {"SE\xD4\xD5\xD0", "A\xD5\xD8_2", nullptr};
const char* const path_66[] = {"SE\xD4\xD5\xD0", "C\xD2\xC9\xD4\xC5\xD2\xC9\xCF\xCE_L\xC5\xD6\xC5\xCC", nullptr};
const char* const path_67[] = {"SE\xD4\xD5\xD0", "C\xD2\xC9\xD4\xC5\xD2\xC9\xCF\xCE_L\xC5\xD6\xC5\xCC", nullptr};
const char* const path_68[] = {"SE\xD4\xD5\xD0", "E\xD8\xC3\xC8\xC1\xCE\xC7\xC5_R\xC1\xD4\xC5", nullptr};
const char* const path_69[] = {"SE\xD4\xD5\xD0", "E\xD8\xC3\xC8\xC1\xCE\xC7\xC5_R\xC1\xD4\xC5", nullptr};
const char* const path_70[] = {"SE\xD4\xD5\xD0", "E\xD8\xD0\xCF\xD3\xD5\xD2\xC5_T\xC9\xCD\xC5", nullptr};
const char* const path_71[] = {"SE\xD4\xD5\xD0", "E\xD8\xD0\xCF\xD3\xD5\xD2\xC5_T\xC9\xCD\xC5", nullptr};
const char* const path_72[] = {"SE\xD4\xD5\xD0", "P\xC5\xC1\xCB\xD3_O\xD6\xC5\xD2", nullptr};
const char* const path_73[] = {"SE\xD4\xD5\xD0", "P\xC5\xC1\xCB\xD3_O\xD6\xC5\xD2", nullptr};
const char* const path_74[] = {"SE\xD4\xD5\xD0", "P\xD2\xC5\xD3\xC5\xD4_T\xC9\xCD\xC5", nullptr};
const char* const path_75[] = {"SE\xD4\xD5\xD0", "P\xD2\xC5\xD3\xC5\xD4_T\xC9\xCD\xC5", nullptr};
const char* const path_76[] = {"SE\xD4\xD5\xD0", "R\xC1\xCE\xC4\xCF\xCD_F\xD2\xCF\xCE\xD4\xC1\xCC", nullptr};
const char* const path_77[] = {"SE\xD4\xD5\xD0", "R\xC1\xCE\xC4\xCF\xCD_F\xD2\xCF\xCE\xD4\xC1\xCC", nullptr};
// Commands 78 and 79 have one form each, so the two paths differ and the pairing stops for them;
// it starts again with 80.
const char* const path_78[] = {"SE\xD4\xD5\xD0", "R\xC5\xC3\xC1\xCC\xCC", nullptr};
const char* const path_79[] = {"SE\xD4\xD5\xD0", "SA\xD6\xC5", nullptr};
const char* const path_80[] = {"SE\xD4\xD5\xD0", "SE\xD1\xD5\xC5\xCE\xC3\xC5", nullptr};
const char* const path_81[] = {"SE\xD4\xD5\xD0", "SE\xD1\xD5\xC5\xCE\xC3\xC5", nullptr};
const char* const path_82[] = {"SE\xD4\xD5\xD0", "T\xC8\xD2\xC5\xD3\xC8\xCF\xCC\xC4_L\xC5\xD6\xC5\xCC", nullptr};
const char* const path_83[] = {"SE\xD4\xD5\xD0", "T\xC8\xD2\xC5\xD3\xC8\xCF\xCC\xC4_L\xC5\xD6\xC5\xCC", nullptr};
const char* const path_84[] = {"SE\xD4\xD5\xD0", "W\xC9\xCE\xC4_S\xC3\xD2\xC5\xC5\xCE", nullptr};
const char* const path_85[] = {"SE\xD4\xD5\xD0", "W\xC9\xCE\xC4_S\xC3\xD2\xC5\xC5\xCE", nullptr};
const char* const path_86[] = {"ST\xC1\xD4\xD5\xD3", nullptr};
// Commands 87 and 88 share this header, which needs both keywords although the branch has a single
// entry.
const char* const path_87[] = {"SY\xD3\xD4\xC5\xCD", "T\xC9\xCD\xC5", nullptr};
const char* const path_88[] = {"SY\xD3\xD4\xC5\xCD", "T\xC9\xCD\xC5", nullptr};
const char* const path_89[] = {"T\xC9\xCD\xC5_W\xC7\xD4", nullptr};
const char* const path_90[] = {"T\xC9\xCD\xC5_W\xC7\xD4", nullptr};
// Paths 91 to 110 begin with the same keyword. Equal pairs occur only at 92 and 93, 96 and 97, and
// 98 and 99, the three entries of node_291 with two items.
const char* const path_91[] = {"TESTMODE", "BAT", nullptr};
const char* const path_92[] = {"TESTMODE", "D\xC5\xC3\xC1\xD9", nullptr};
const char* const path_93[] = {"TESTMODE", "D\xC5\xC3\xC1\xD9", nullptr};
const char* const path_94[] = {"TESTMODE", "D\xC5\xC3\xC1\xD9_RU\xCE\xCE\xC9\xCE\xC7", nullptr};
const char* const path_95[] = {"TESTMODE", "INIT\xC9\xC1\xCC_CAL\xC9\xC2\xD2\xC1\xD4\xC9\xCF\xCE", nullptr};
const char* const path_96[] = {"TESTMODE", "KF\xC1\xC3\xD4\xCF\xD2", nullptr};
const char* const path_97[] = {"TESTMODE", "KF\xC1\xC3\xD4\xCF\xD2", nullptr};
const char* const path_98[] = {"TESTMODE", "MICNO", nullptr};
const char* const path_99[] = {"TESTMODE", "MICNO", nullptr};
const char* const path_100[] = {"TESTMODE", "O\xD6\xC5\xD2\xCC\xCF\xC1\xC4", nullptr};
const char* const path_101[] = {"TESTMODE", "PREAMP", nullptr};
const char* const path_102[] = {"TESTMODE", "RE\xD3\xC5\xD4_D\xC5\xC3\xC1\xD9", nullptr};
const char* const path_103[] = {"TESTMODE", "REF", nullptr};
const char* const path_104[] = {"TESTMODE", "SE\xD4_D\xC5\xC3\xC1\xD9", nullptr};
const char* const path_105[] = {"TESTMODE", "ST\xC1\xD2\xD4_D\xC5\xC3\xC1\xD9", nullptr};
const char* const path_106[] = {"TESTMODE", "T\xD9\xD0\xC5_D\xC5\xC3\xC1\xD9_1", nullptr};
const char* const path_107[] = {"TESTMODE", "T\xD9\xD0\xC5_D\xC5\xC3\xC1\xD9_2", nullptr};
const char* const path_108[] = {"TESTMODE", "T\xD9\xD0\xC5_D\xC5\xC3\xC1\xD9_Q", nullptr};
// The repeated word is intended by the tree: the first is the branch at the top level and the
// second is an entry inside it.
const char* const path_109[] = {"TESTMODE", "TESTMODE", nullptr};
const char* const path_110[] = {"TESTMODE", "ZT", nullptr};
// The last path. Its number has to stay one below the size of the table that follows.
const char* const path_111[] = {"V\xC5\xD2\xD3\xC9\xCF\xCE", nullptr};
}  // namespace

// Makes the const table visible to other files; the path arrays it points to remain private.
extern const char* const* const kv5104_header_paths[];
// Finds a header by command number: element n points to the path of the alternative numbered n in
// the tree. The position counts, not the name path_n, so a command put in the middle shifts the
// later numbers, their paths and whatever code acts on those numbers. The size 112 covers 0 to
// 111. An extra row is refused by the compiler, but a missing one would only leave a null pointer
// at the end and, if it was dropped from the middle, give the later commands the wrong header.
const char* const* const kv5104_header_paths[112] = {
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
};
