// Command tree, keyword codes and header paths of the Enhanced SLM program (generated from the
// command set's table; optional letters carry bit 7).
#include "remote/remote_tree.h"

namespace {
// Each keyword pairs a spelling with a code, and that code is its index in kv5103_keyword_codes
// below: 68, 69 and 70 are the same three spellings at those positions. A change to a spelling or
// a code in one table has to be made in the other too, or the two disagree about what a number
// stands for.
const remote_keyword_item kwl_1_items[] = {{"O\xC3\xD4\xC1\xD6\xC5_3", 68}, {"O\xC3\xD4\xC1\xD6\xC5_1", 69}, {"B\xD2\xCF\xC1\xC4", 70}};
// The leading count has to equal the number of rows in the array, 3 here. The compiler does not
// compare the two, so adding a keyword means raising the count as well; a count that is too high
// would let a search run past the array.
const remote_keyword_list kwl_1 = {3, kwl_1_items};
// Tag and pointer belong together: a keyword parameter points to a keyword list, an integer or
// real one to a range, a string one to a string record. Changing the tag alone leaves the pointer
// aimed at the wrong kind of structure.
const remote_param_type params_2_types[] = {{REMOTE_PT_KEYWORD, &kwl_1}};
// The second field is the number of parameters and must match the length of the type array: 1
// here, 6 in params_152.
const remote_param_list params_2 = {0, 1, params_2_types};
// The first field is the command's id. Ids run from 0 to 138 in the order the tree is walked, and
// each one is also the row of its header in kv5103_header_paths. The second field is 1 when a
// parameter list is attached; a form without parameters has 0 and nullptr, as in cmd_4_alts.
const remote_alternative cmd_3_alts[] = {{0, 1, &params_2}};
// A command is a count and an array of alternatives, where each alternative is one accepted
// parameter shape with its own id. Every command in this tree has a single alternative except
// cmd_47, which has two.
const remote_command cmd_3 = {1, cmd_3_alts};
const remote_alternative cmd_4_alts[] = {{1, 0, nullptr}};
const remote_command cmd_4 = {1, cmd_4_alts};
// Both forms sit under one header but keep separate ids: 0 takes the new value, 1 is the query and
// takes nothing. The form tag also tells what the pointer leads to, a remote_command for these two
// and a remote_node for REMOTE_FORM_NODE.
const remote_item items_5[] = {{REMOTE_FORM_COMMAND, &cmd_3}, {REMOTE_FORM_QUERY, &cmd_4}};
const remote_alternative cmd_6_alts[] = {{2, 0, nullptr}};
const remote_command cmd_6 = {1, cmd_6_alts};
// With a command form only, this header has no query, and its row in node_350_entries gives an
// item count of 1 instead of 2.
const remote_item items_7[] = {{REMOTE_FORM_COMMAND, &cmd_6}};
const remote_alternative cmd_8_alts[] = {{3, 0, nullptr}};
const remote_command cmd_8 = {1, cmd_8_alts};
const remote_item items_9[] = {{REMOTE_FORM_QUERY, &cmd_8}};
// One string record serves ids 4, 5 and 6, so changing its 12 alters the parameter of all three.
const remote_string_info str_10 = {12};
const remote_param_type params_11_types[] = {{REMOTE_PT_STRING, &str_10}};
const remote_param_list params_11 = {0, 1, params_11_types};
const remote_alternative cmd_12_alts[] = {{4, 1, &params_11}};
const remote_command cmd_12 = {1, cmd_12_alts};
// A query can carry parameters just as a command can: ids 4, 5 and 6 are registered as queries and
// each takes a string.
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
// These five names are reached through their parent's name, so path_4 to path_8 have two parts and
// follow the same order. The required letters must keep neighbours apart: DE and DI need two
// letters because D alone would fit both, and SA needs its A to differ from the row that requires
// only S.
const remote_entry node_24_entries[] = {
    {"C\xCF\xD0\xD9", 1, items_13},
    {"DE\xCC\xC5\xD4\xC5", 1, items_16},
    {"DI\xD2\xC5\xC3\xD4\xCF\xD2\xD9", 1, items_19},
    {"S\xD0\xC1\xC3\xC5", 1, items_21},
    {"SA\xD6\xC5", 1, items_23},
};
const remote_node node_24 = {5, node_24_entries};
// A node form leads down to a further level of names instead of to a command. It is the only item
// here, so the parent name by itself has no id; one of the five names below it has to follow.
const remote_item items_25[] = {{REMOTE_FORM_NODE, &node_24}};
// Codes 30 to 61 without a gap: three short names first, then 29 names from F20 to F12K5. A and C
// are also spelled the same under codes 26 and 27 in kwl_65, so a spelling alone does not settle
// the code; the list that the parameter points to does.
const remote_keyword_item kwl_26_items[] = {{"A", 30}, {"C", 31}, {"L\xC9\xCE", 32}, {"F20", 33}, {"F25", 34}, {"F31_5", 35}, {"F40", 36}, {"F50", 37}, {"F63", 38}, {"F80", 39}, {"F100", 40}, {"F125", 41}, {"F160", 42}, {"F200", 43}, {"F250", 44}, {"F315", 45}, {"F400", 46}, {"F500", 47}, {"F630", 48}, {"F800", 49}, {"F1K", 50}, {"F1K25", 51}, {"F1K6", 52}, {"F2K", 53}, {"F2K5", 54}, {"F3K15", 55}, {"F4K", 56}, {"F5K", 57}, {"F6K3", 58}, {"F8K", 59}, {"F10K", 60}, {"F12K5", 61}};
const remote_keyword_list kwl_26 = {32, kwl_26_items};
const remote_param_type params_27_types[] = {{REMOTE_PT_KEYWORD, &kwl_26}};
const remote_param_list params_27 = {0, 1, params_27_types};
const remote_alternative cmd_28_alts[] = {{9, 1, &params_27}};
const remote_command cmd_28 = {1, cmd_28_alts};
const remote_alternative cmd_29_alts[] = {{10, 0, nullptr}};
const remote_command cmd_29 = {1, cmd_29_alts};
// Id 9 sets the value with one of the 32 keywords and id 10 asks for it.
const remote_item items_30[] = {{REMOTE_FORM_COMMAND, &cmd_28}, {REMOTE_FORM_QUERY, &cmd_29}};
// The required letters shrink these five to P_C, P_L, R_A, R_C and R_L. Within the P pair and the
// R group only the letter after the underscore differs, so that letter has to stay required.
const remote_keyword_item kwl_31_items[] = {{"P\xC5\xC1\xCB_C", 21}, {"P\xC5\xC1\xCB_L", 22}, {"R\xCD\xD3_A", 23}, {"R\xCD\xD3_C", 24}, {"R\xCD\xD3_L", 25}};
const remote_keyword_list kwl_31 = {5, kwl_31_items};
const remote_param_type params_32_types[] = {{REMOTE_PT_KEYWORD, &kwl_31}};
const remote_param_list params_32 = {0, 1, params_32_types};
const remote_alternative cmd_33_alts[] = {{11, 1, &params_32}};
const remote_command cmd_33 = {1, cmd_33_alts};
const remote_alternative cmd_34_alts[] = {{12, 0, nullptr}};
const remote_command cmd_34 = {1, cmd_34_alts};
const remote_item items_35[] = {{REMOTE_FORM_COMMAND, &cmd_33}, {REMOTE_FORM_QUERY, &cmd_34}};
// OF\xC6 is code 17 here, while kwl_279 has the same spelling under code 82. The two are separate
// rows of the code table, and code that expects one of them will not match the other.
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
// Ranges are written with the upper bound first, so {17, 1} allows 1 to 17. Putting the bounds in
// the more usual order would describe a range that no value can satisfy.
const remote_int_range int_43 = {17, 1};
const remote_param_type params_44_types[] = {{REMOTE_PT_INT, &int_43}};
const remote_param_list params_44 = {0, 1, params_44_types};
// Seventeen keywords with codes 0 to 16, as many choices as the integer range in int_43. The codes
// start at 0 and the integers at 1, so the two kinds of number cannot be used for one another.
const remote_keyword_item kwl_45_items[] = {{"ON\xCF\xC6\xC6", 0}, {"CA\xCC\xC9\xC2\xD2\xC1\xD4\xC5", 1}, {"SY\xD3\xD4\xC5\xCD", 2}, {"DA\xD4\xC1", 3}, {"RA\xCE\xC7\xC5", 4}, {"SE\xD4\xD5\xD0", 5}, {"UP", 6}, {"DO\xD7\xCE", 7}, {"LE\xC6\xD4", 8}, {"RI\xC7\xC8\xD4", 9}, {"R\xC5\xD3\xC5\xD4_S\xD4\xC1\xD2\xD4", 10}, {"P\xC1\xD5\xD3\xC5_C\xCF\xCE\xD4", 11}, {"ME\xC1\xD3\xD5\xD2\xC5", 12}, {"S\xCF\xC6\xD4_L\xC5\xC6\xD4", 13}, {"S\xCF\xC6\xD4_R\xC9\xC7\xC8\xD4", 14}, {"LI\xC7\xC8\xD4", 15}, {"M\xC1\xD3\xD4\xC5\xD2_R\xC5\xD3\xC5\xD4", 16}};
const remote_keyword_list kwl_45 = {17, kwl_45_items};
const remote_param_type params_46_types[] = {{REMOTE_PT_KEYWORD, &kwl_45}};
const remote_param_list params_46 = {0, 1, params_46_types};
// One header accepts two shapes: an integer arrives as id 16 and a keyword as id 17. The separate
// ids are what tells them apart afterwards, since path_16 and path_17 hold the same name.
const remote_alternative cmd_47_alts[] = {{16, 1, &params_44}, {17, 1, &params_46}};
// The count is 2 here. Left at 1, it would hide the keyword shape behind the integer one.
const remote_command cmd_47 = {2, cmd_47_alts};
const remote_item items_48[] = {{REMOTE_FORM_COMMAND, &cmd_47}};
const remote_alternative cmd_49_alts[] = {{18, 0, nullptr}};
const remote_command cmd_49 = {1, cmd_49_alts};
const remote_item items_50[] = {{REMOTE_FORM_QUERY, &cmd_49}};
const remote_alternative cmd_51_alts[] = {{19, 0, nullptr}};
const remote_command cmd_51 = {1, cmd_51_alts};
const remote_item items_52[] = {{REMOTE_FORM_QUERY, &cmd_51}};
const remote_alternative cmd_53_alts[] = {{20, 0, nullptr}};
const remote_command cmd_53 = {1, cmd_53_alts};
const remote_item items_54[] = {{REMOTE_FORM_QUERY, &cmd_53}};
// A shorter form of kwl_66 with the same codes 62 and 63 but without 64. Ids 21 and 26 point here,
// so they do not take the third keyword that the parameters using kwl_66 accept.
const remote_keyword_item kwl_55_items[] = {{"F\xC1\xD3\xD4", 62}, {"S\xCC\xCF\xD7", 63}};
const remote_keyword_list kwl_55 = {2, kwl_55_items};
const remote_param_type params_56_types[] = {{REMOTE_PT_KEYWORD, &kwl_55}};
const remote_param_list params_56 = {0, 1, params_56_types};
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
// Codes 26 to 29, shared by seven queries: ids 25, 26, 28, 30, 32, 33 and 41. An added or removed
// row therefore changes what all seven accept.
const remote_keyword_item kwl_65_items[] = {{"A", 26}, {"C", 27}, {"L\xC9\xCE", 28}, {"O\xC3\xD4\xC1\xD6\xC5", 29}};
const remote_keyword_list kwl_65 = {4, kwl_65_items};
// This list serves the queries 25, 32, 33 and 41 as well as the setting with id 110, so a change
// made for the setting also reaches the queries.
const remote_keyword_item kwl_66_items[] = {{"F\xC1\xD3\xD4", 62}, {"S\xCC\xCF\xD7", 63}, {"I\xCD\xD0\xD5\xCC\xD3\xC5", 64}};
const remote_keyword_list kwl_66 = {3, kwl_66_items};
// The rows give the parameters in the order they are sent: first a keyword from kwl_65, then one
// from kwl_66. Swapping the rows would swap the order expected from the remote side.
const remote_param_type params_67_types[] = {{REMOTE_PT_KEYWORD, &kwl_65}, {REMOTE_PT_KEYWORD, &kwl_66}};
const remote_param_list params_67 = {0, 2, params_67_types};
const remote_alternative cmd_68_alts[] = {{25, 1, &params_67}};
const remote_command cmd_68 = {1, cmd_68_alts};
const remote_item items_69[] = {{REMOTE_FORM_QUERY, &cmd_68}};
// This has the shape of params_67_types, but its second parameter points to kwl_55, which leaves
// out code 64. Id 25 takes that code and id 26 does not.
const remote_param_type params_70_types[] = {{REMOTE_PT_KEYWORD, &kwl_65}, {REMOTE_PT_KEYWORD, &kwl_55}};
const remote_param_list params_70 = {0, 2, params_70_types};
const remote_alternative cmd_71_alts[] = {{26, 1, &params_70}};
const remote_command cmd_71 = {1, cmd_71_alts};
const remote_item items_72[] = {{REMOTE_FORM_QUERY, &cmd_71}};
const remote_alternative cmd_73_alts[] = {{27, 0, nullptr}};
const remote_command cmd_73 = {1, cmd_73_alts};
const remote_item items_74[] = {{REMOTE_FORM_QUERY, &cmd_73}};
const remote_param_type params_75_types[] = {{REMOTE_PT_KEYWORD, &kwl_65}};
const remote_param_list params_75 = {0, 1, params_75_types};
// The second keyword is absent here and in id 30: both take a single choice from kwl_65, unlike
// ids 25 and 26, which take a pair.
const remote_alternative cmd_76_alts[] = {{28, 1, &params_75}};
const remote_command cmd_76 = {1, cmd_76_alts};
const remote_item items_77[] = {{REMOTE_FORM_QUERY, &cmd_76}};
const remote_alternative cmd_78_alts[] = {{29, 0, nullptr}};
const remote_command cmd_78 = {1, cmd_78_alts};
const remote_item items_79[] = {{REMOTE_FORM_QUERY, &cmd_78}};
const remote_param_type params_80_types[] = {{REMOTE_PT_KEYWORD, &kwl_65}};
const remote_param_list params_80 = {0, 1, params_80_types};
const remote_alternative cmd_81_alts[] = {{30, 1, &params_80}};
const remote_command cmd_81 = {1, cmd_81_alts};
const remote_item items_82[] = {{REMOTE_FORM_QUERY, &cmd_81}};
const remote_alternative cmd_83_alts[] = {{31, 0, nullptr}};
const remote_command cmd_83 = {1, cmd_83_alts};
const remote_item items_84[] = {{REMOTE_FORM_QUERY, &cmd_83}};
// Ids 32, 33 and 41 accept the same two keywords as id 25. Each has its own type array, so an edit
// here affects id 32 alone, whereas an edit to kwl_65 or kwl_66 affects them all.
const remote_param_type params_85_types[] = {{REMOTE_PT_KEYWORD, &kwl_65}, {REMOTE_PT_KEYWORD, &kwl_66}};
const remote_param_list params_85 = {0, 2, params_85_types};
const remote_alternative cmd_86_alts[] = {{32, 1, &params_85}};
const remote_command cmd_86 = {1, cmd_86_alts};
const remote_item items_87[] = {{REMOTE_FORM_QUERY, &cmd_86}};
const remote_param_type params_88_types[] = {{REMOTE_PT_KEYWORD, &kwl_65}, {REMOTE_PT_KEYWORD, &kwl_66}};
const remote_param_list params_88 = {0, 2, params_88_types};
const remote_alternative cmd_89_alts[] = {{33, 1, &params_88}};
const remote_command cmd_89 = {1, cmd_89_alts};
const remote_item items_90[] = {{REMOTE_FORM_QUERY, &cmd_89}};
// Id 34 is the first of seven queries without parameters, one for each name from LN1 to LN7. They
// keep that order, so LNk has id 33 + k: LN1 gives 34 and LN7 gives 40.
const remote_alternative cmd_91_alts[] = {{34, 0, nullptr}};
const remote_command cmd_91 = {1, cmd_91_alts};
const remote_item items_92[] = {{REMOTE_FORM_QUERY, &cmd_91}};
const remote_alternative cmd_93_alts[] = {{35, 0, nullptr}};
const remote_command cmd_93 = {1, cmd_93_alts};
const remote_item items_94[] = {{REMOTE_FORM_QUERY, &cmd_93}};
const remote_alternative cmd_95_alts[] = {{36, 0, nullptr}};
const remote_command cmd_95 = {1, cmd_95_alts};
const remote_item items_96[] = {{REMOTE_FORM_QUERY, &cmd_95}};
const remote_alternative cmd_97_alts[] = {{37, 0, nullptr}};
const remote_command cmd_97 = {1, cmd_97_alts};
const remote_item items_98[] = {{REMOTE_FORM_QUERY, &cmd_97}};
const remote_alternative cmd_99_alts[] = {{38, 0, nullptr}};
const remote_command cmd_99 = {1, cmd_99_alts};
const remote_item items_100[] = {{REMOTE_FORM_QUERY, &cmd_99}};
const remote_alternative cmd_101_alts[] = {{39, 0, nullptr}};
const remote_command cmd_101 = {1, cmd_101_alts};
const remote_item items_102[] = {{REMOTE_FORM_QUERY, &cmd_101}};
const remote_alternative cmd_103_alts[] = {{40, 0, nullptr}};
const remote_command cmd_103 = {1, cmd_103_alts};
const remote_item items_104[] = {{REMOTE_FORM_QUERY, &cmd_103}};
const remote_param_type params_105_types[] = {{REMOTE_PT_KEYWORD, &kwl_65}, {REMOTE_PT_KEYWORD, &kwl_66}};
const remote_param_list params_105 = {0, 2, params_105_types};
// Here the run of queries without parameters is broken: LP takes two keywords, and ids 42 to 51
// after it again take none.
const remote_alternative cmd_106_alts[] = {{41, 1, &params_105}};
const remote_command cmd_106 = {1, cmd_106_alts};
const remote_item items_107[] = {{REMOTE_FORM_QUERY, &cmd_106}};
const remote_alternative cmd_108_alts[] = {{42, 0, nullptr}};
const remote_command cmd_108 = {1, cmd_108_alts};
const remote_item items_109[] = {{REMOTE_FORM_QUERY, &cmd_108}};
const remote_alternative cmd_110_alts[] = {{43, 0, nullptr}};
const remote_command cmd_110 = {1, cmd_110_alts};
const remote_item items_111[] = {{REMOTE_FORM_QUERY, &cmd_110}};
const remote_alternative cmd_112_alts[] = {{44, 0, nullptr}};
const remote_command cmd_112 = {1, cmd_112_alts};
const remote_item items_113[] = {{REMOTE_FORM_QUERY, &cmd_112}};
const remote_alternative cmd_114_alts[] = {{45, 0, nullptr}};
const remote_command cmd_114 = {1, cmd_114_alts};
const remote_item items_115[] = {{REMOTE_FORM_QUERY, &cmd_114}};
const remote_alternative cmd_116_alts[] = {{46, 0, nullptr}};
const remote_command cmd_116 = {1, cmd_116_alts};
const remote_item items_117[] = {{REMOTE_FORM_QUERY, &cmd_116}};
const remote_alternative cmd_118_alts[] = {{47, 0, nullptr}};
const remote_command cmd_118 = {1, cmd_118_alts};
const remote_item items_119[] = {{REMOTE_FORM_QUERY, &cmd_118}};
const remote_alternative cmd_120_alts[] = {{48, 0, nullptr}};
const remote_command cmd_120 = {1, cmd_120_alts};
const remote_item items_121[] = {{REMOTE_FORM_QUERY, &cmd_120}};
const remote_alternative cmd_122_alts[] = {{49, 0, nullptr}};
const remote_command cmd_122 = {1, cmd_122_alts};
const remote_item items_123[] = {{REMOTE_FORM_QUERY, &cmd_122}};
const remote_alternative cmd_124_alts[] = {{50, 0, nullptr}};
const remote_command cmd_124 = {1, cmd_124_alts};
const remote_item items_125[] = {{REMOTE_FORM_QUERY, &cmd_124}};
const remote_alternative cmd_126_alts[] = {{51, 0, nullptr}};
const remote_command cmd_126 = {1, cmd_126_alts};
const remote_item items_127[] = {{REMOTE_FORM_QUERY, &cmd_126}};
// There are 34 rows with one query each, so the row counted from 0 gives the id as 18 + row; LN1
// is row 16 and has id 34. A row inserted in the middle shifts the ids after it. One name is
// written as two literals before its 5 because a hex escape swallows every hex digit that follows,
// and \xCD5 would be read as a single escape too large for a char.
const remote_entry node_128_entries[] = {
    {"A\xD5\xD8_1", 1, items_50},
    {"A\xD5\xD8_2", 1, items_52},
    {"D\xCF\xD3\xC5", 1, items_54},
    {"D\xCF\xD3\xC5_L\xC1\xD6", 1, items_58},
    {"EA\xC4", 1, items_60},
    {"ED", 1, items_62},
    {"EL\xC1\xD0\xD3\xC5\xC4", 1, items_64},
    {"I\xCE\xD3\xD4", 1, items_69},
    {"LA\xD6", 1, items_72},
    {"LC\xC5\xD1_LA\xC5\xD1", 1, items_74},
    {"LE\xD1", 1, items_77},
    {"LEP\xC4", 1, items_79},
    {"LI\xC5\xD1", 1, items_82},
    {"LI\xC5\xD1_LA\xC5\xD1", 1, items_84},
    {"LMA\xD8", 1, items_87},
    {"LMI\xCE", 1, items_90},
    {"LN1", 1, items_92},
    {"LN2", 1, items_94},
    {"LN3", 1, items_96},
    {"LN4", 1, items_98},
    {"LN5", 1, items_100},
    {"LN6", 1, items_102},
    {"LN7", 1, items_104},
    {"LP", 1, items_107},
    {"LPK", 1, items_109},
    {"LPKM\xC1\xD8", 1, items_111},
    {"LT5", 1, items_113},
    {"LT\xCD" "5_LA\xC5\xD1", 1, items_115},
    {"LTM5", 1, items_117},
    {"N\xCF_P\xC5\xC1\xCB\xD3", 1, items_119},
    {"O\xD6\xC5\xD2\xCC\xCF\xC1\xC4", 1, items_121},
    {"S\xD4\xC1\xD2\xD4_D\xC1\xD4\xC5", 1, items_123},
    {"S\xD4\xC1\xD2\xD4_T\xC9\xCD\xC5", 1, items_125},
    {"U\xCE\xC4\xC5\xD2\xD2\xC1\xCE\xC7\xC5", 1, items_127},
};
// The 34 has to follow any change to node_128_entries. Were it lower, the rows at the end would no
// longer be found.
const remote_node node_128 = {34, node_128_entries};
const remote_item items_129[] = {{REMOTE_FORM_NODE, &node_128}};
// An id with no parameter list is enough for an action that needs no value; the same pattern
// serves id 55.
const remote_alternative cmd_130_alts[] = {{52, 0, nullptr}};
const remote_command cmd_130 = {1, cmd_130_alts};
const remote_item items_131[] = {{REMOTE_FORM_COMMAND, &cmd_130}};
// Values from 80 to 140 fit. Only the command, id 53, is bound by this; its query, id 54, has no
// parameter to check.
const remote_int_range int_132 = {140, 80};
const remote_param_type params_133_types[] = {{REMOTE_PT_INT, &int_132}};
const remote_param_list params_133 = {0, 1, params_133_types};
const remote_alternative cmd_134_alts[] = {{53, 1, &params_133}};
const remote_command cmd_134 = {1, cmd_134_alts};
const remote_alternative cmd_135_alts[] = {{54, 0, nullptr}};
const remote_command cmd_135 = {1, cmd_135_alts};
const remote_item items_136[] = {{REMOTE_FORM_COMMAND, &cmd_134}, {REMOTE_FORM_QUERY, &cmd_135}};
const remote_alternative cmd_137_alts[] = {{55, 0, nullptr}};
const remote_command cmd_137 = {1, cmd_137_alts};
const remote_item items_138[] = {{REMOTE_FORM_COMMAND, &cmd_137}};
// The rows are not in code order, 92 before 91, so the code must be read from the row and not
// worked out from the position. Ids 56, 60, 64 and 68 share this list.
const remote_keyword_item kwl_139_items[] = {{"C\xD5\xD2\xD2\xC5\xCE\xD4_K\xD6", 92}, {"N\xCF\xCE\xC5", 91}};
const remote_keyword_list kwl_139 = {2, kwl_139_items};
const remote_param_type params_140_types[] = {{REMOTE_PT_KEYWORD, &kwl_139}};
const remote_param_list params_140 = {0, 1, params_140_types};
const remote_alternative cmd_141_alts[] = {{56, 1, &params_140}};
const remote_command cmd_141 = {1, cmd_141_alts};
const remote_item items_142[] = {{REMOTE_FORM_COMMAND, &cmd_141}};
// Allows 1 to 4 and is shared by ids 57, 61, 65, 69 and 107. Widening it for one of them widens it
// for all five.
const remote_int_range int_143 = {4, 1};
const remote_param_type params_144_types[] = {{REMOTE_PT_INT, &int_143}};
const remote_param_list params_144 = {0, 1, params_144_types};
const remote_alternative cmd_145_alts[] = {{57, 1, &params_144}};
const remote_command cmd_145 = {1, cmd_145_alts};
const remote_item items_146[] = {{REMOTE_FORM_COMMAND, &cmd_145}};
// The first of six numbers in the lists for ids 58, 62, 66, 70 and 117. Both bounds fit in a
// signed 16-bit integer.
const remote_int_range int_147 = {30000, -30000};
const remote_int_range int_148 = {12, 1};
const remote_int_range int_149 = {31, 1};
// Allows 0 to 23. Besides the six-number lists it also bounds the first of the two numbers of id
// 82.
const remote_int_range int_150 = {23, 0};
// Allows 0 to 59 and is used twice in a row where two such numbers follow each other, in the
// six-number lists and in id 102; id 82 uses it once.
const remote_int_range int_151 = {59, 0};
// After the first number the ranges fit a month, a day, an hour, a minute and a second, in that
// order. Each number is bounded by itself and the day is not related to the month: 2 followed by
// 31 fits these ranges, so a calendar check cannot come from this table.
const remote_param_type params_152_types[] = {{REMOTE_PT_INT, &int_147}, {REMOTE_PT_INT, &int_148}, {REMOTE_PT_INT, &int_149}, {REMOTE_PT_INT, &int_150}, {REMOTE_PT_INT, &int_151}, {REMOTE_PT_INT, &int_151}};
const remote_param_list params_152 = {0, 6, params_152_types};
const remote_alternative cmd_153_alts[] = {{58, 1, &params_152}};
const remote_command cmd_153 = {1, cmd_153_alts};
const remote_item items_154[] = {{REMOTE_FORM_COMMAND, &cmd_153}};
// The rows carry ids 56, 57 and 58: a keyword, a number from 1 to 4, and the six numbers. All
// three are commands without a query of their own.
const remote_entry node_155_entries[] = {
    {"A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", 1, items_142},
    {"S\xC5\xD4\xD5\xD0_N\xCF", 1, items_146},
    {"T\xC9\xCD\xC5", 1, items_154},
};
const remote_node node_155 = {3, node_155_entries};
const remote_alternative cmd_156_alts[] = {{59, 0, nullptr}};
const remote_command cmd_156 = {1, cmd_156_alts};
// This name is a node and a query at once. Followed by a further name it leads to ids 56 to 58,
// and as a query by itself it is id 59, which makes it the one place where these settings can be
// asked for. The parent's query is numbered after its children.
const remote_item items_157[] = {{REMOTE_FORM_NODE, &node_155}, {REMOTE_FORM_QUERY, &cmd_156}};
// From here the block for ids 56 to 59 repeats three more times, as 60 to 63, 64 to 67 and 68 to
// 71. The keyword list and the ranges are shared between the four blocks, while the type arrays,
// commands and nodes are separate.
const remote_param_type params_158_types[] = {{REMOTE_PT_KEYWORD, &kwl_139}};
const remote_param_list params_158 = {0, 1, params_158_types};
const remote_alternative cmd_159_alts[] = {{60, 1, &params_158}};
const remote_command cmd_159 = {1, cmd_159_alts};
const remote_item items_160[] = {{REMOTE_FORM_COMMAND, &cmd_159}};
const remote_param_type params_161_types[] = {{REMOTE_PT_INT, &int_143}};
const remote_param_list params_161 = {0, 1, params_161_types};
const remote_alternative cmd_162_alts[] = {{61, 1, &params_161}};
const remote_command cmd_162 = {1, cmd_162_alts};
const remote_item items_163[] = {{REMOTE_FORM_COMMAND, &cmd_162}};
const remote_param_type params_164_types[] = {{REMOTE_PT_INT, &int_147}, {REMOTE_PT_INT, &int_148}, {REMOTE_PT_INT, &int_149}, {REMOTE_PT_INT, &int_150}, {REMOTE_PT_INT, &int_151}, {REMOTE_PT_INT, &int_151}};
const remote_param_list params_164 = {0, 6, params_164_types};
const remote_alternative cmd_165_alts[] = {{62, 1, &params_164}};
const remote_command cmd_165 = {1, cmd_165_alts};
const remote_item items_166[] = {{REMOTE_FORM_COMMAND, &cmd_165}};
// The names match those in node_155_entries letter for letter; only the item arrays differ.
// Pointing a row at items of another block would make this header change the wrong set of values
// without any compile error.
const remote_entry node_167_entries[] = {
    {"A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", 1, items_160},
    {"S\xC5\xD4\xD5\xD0_N\xCF", 1, items_163},
    {"T\xC9\xCD\xC5", 1, items_166},
};
const remote_node node_167 = {3, node_167_entries};
const remote_alternative cmd_168_alts[] = {{63, 0, nullptr}};
const remote_command cmd_168 = {1, cmd_168_alts};
const remote_item items_169[] = {{REMOTE_FORM_NODE, &node_167}, {REMOTE_FORM_QUERY, &cmd_168}};
// Third block. With blocks counted from 1 and rows from 0, an id is 56 + 4 * (block - 1) + row, so
// row 2 of this block gives 56 + 8 + 2 = 66, the id in cmd_177_alts.
const remote_param_type params_170_types[] = {{REMOTE_PT_KEYWORD, &kwl_139}};
const remote_param_list params_170 = {0, 1, params_170_types};
const remote_alternative cmd_171_alts[] = {{64, 1, &params_170}};
const remote_command cmd_171 = {1, cmd_171_alts};
const remote_item items_172[] = {{REMOTE_FORM_COMMAND, &cmd_171}};
const remote_param_type params_173_types[] = {{REMOTE_PT_INT, &int_143}};
const remote_param_list params_173 = {0, 1, params_173_types};
const remote_alternative cmd_174_alts[] = {{65, 1, &params_173}};
const remote_command cmd_174 = {1, cmd_174_alts};
const remote_item items_175[] = {{REMOTE_FORM_COMMAND, &cmd_174}};
const remote_param_type params_176_types[] = {{REMOTE_PT_INT, &int_147}, {REMOTE_PT_INT, &int_148}, {REMOTE_PT_INT, &int_149}, {REMOTE_PT_INT, &int_150}, {REMOTE_PT_INT, &int_151}, {REMOTE_PT_INT, &int_151}};
const remote_param_list params_176 = {0, 6, params_176_types};
const remote_alternative cmd_177_alts[] = {{66, 1, &params_176}};
const remote_command cmd_177 = {1, cmd_177_alts};
const remote_item items_178[] = {{REMOTE_FORM_COMMAND, &cmd_177}};
const remote_entry node_179_entries[] = {
    {"A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", 1, items_172},
    {"S\xC5\xD4\xD5\xD0_N\xCF", 1, items_175},
    {"T\xC9\xCD\xC5", 1, items_178},
};
const remote_node node_179 = {3, node_179_entries};
const remote_alternative cmd_180_alts[] = {{67, 0, nullptr}};
const remote_command cmd_180 = {1, cmd_180_alts};
const remote_item items_181[] = {{REMOTE_FORM_NODE, &node_179}, {REMOTE_FORM_QUERY, &cmd_180}};
// The fourth and last block ends with query 71, and plain pairs of command and query take over at
// id 72.
const remote_param_type params_182_types[] = {{REMOTE_PT_KEYWORD, &kwl_139}};
const remote_param_list params_182 = {0, 1, params_182_types};
const remote_alternative cmd_183_alts[] = {{68, 1, &params_182}};
const remote_command cmd_183 = {1, cmd_183_alts};
const remote_item items_184[] = {{REMOTE_FORM_COMMAND, &cmd_183}};
const remote_param_type params_185_types[] = {{REMOTE_PT_INT, &int_143}};
const remote_param_list params_185 = {0, 1, params_185_types};
const remote_alternative cmd_186_alts[] = {{69, 1, &params_185}};
const remote_command cmd_186 = {1, cmd_186_alts};
const remote_item items_187[] = {{REMOTE_FORM_COMMAND, &cmd_186}};
const remote_param_type params_188_types[] = {{REMOTE_PT_INT, &int_147}, {REMOTE_PT_INT, &int_148}, {REMOTE_PT_INT, &int_149}, {REMOTE_PT_INT, &int_150}, {REMOTE_PT_INT, &int_151}, {REMOTE_PT_INT, &int_151}};
const remote_param_list params_188 = {0, 6, params_188_types};
const remote_alternative cmd_189_alts[] = {{70, 1, &params_188}};
const remote_command cmd_189 = {1, cmd_189_alts};
const remote_item items_190[] = {{REMOTE_FORM_COMMAND, &cmd_189}};
const remote_entry node_191_entries[] = {
    {"A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", 1, items_184},
    {"S\xC5\xD4\xD5\xD0_N\xCF", 1, items_187},
    {"T\xC9\xCD\xC5", 1, items_190},
};
const remote_node node_191 = {3, node_191_entries};
const remote_alternative cmd_192_alts[] = {{71, 0, nullptr}};
const remote_command cmd_192 = {1, cmd_192_alts};
const remote_item items_193[] = {{REMOTE_FORM_NODE, &node_191}, {REMOTE_FORM_QUERY, &cmd_192}};
// Just codes 87 and 88. The list for id 76, kwl_204, holds these two and also 89 and 90, so the
// settings with ids 72 and 76 do not accept the same choices.
const remote_keyword_item kwl_194_items[] = {{"O\xD5\xD4", 87}, {"I\xCE", 88}};
const remote_keyword_list kwl_194 = {2, kwl_194_items};
const remote_param_type params_195_types[] = {{REMOTE_PT_KEYWORD, &kwl_194}};
const remote_param_list params_195 = {0, 1, params_195_types};
const remote_alternative cmd_196_alts[] = {{72, 1, &params_195}};
const remote_command cmd_196 = {1, cmd_196_alts};
const remote_alternative cmd_197_alts[] = {{73, 0, nullptr}};
const remote_command cmd_197 = {1, cmd_197_alts};
const remote_item items_198[] = {{REMOTE_FORM_COMMAND, &cmd_196}, {REMOTE_FORM_QUERY, &cmd_197}};
// Long as they are, these keywords need few letters: L_F_W for the first and D_1_F_W for the
// second. The underscores and the digit carry no escape and so cannot be dropped.
const remote_keyword_item kwl_199_items[] = {{"L\xC9\xCE\xC5\xC1\xD2_F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", 85}, {"D\xC5\xD4\xC5\xC3\xD4\xCF\xD2_1_F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", 86}};
const remote_keyword_list kwl_199 = {2, kwl_199_items};
const remote_param_type params_200_types[] = {{REMOTE_PT_KEYWORD, &kwl_199}};
const remote_param_list params_200 = {0, 1, params_200_types};
const remote_alternative cmd_201_alts[] = {{74, 1, &params_200}};
const remote_command cmd_201 = {1, cmd_201_alts};
const remote_alternative cmd_202_alts[] = {{75, 0, nullptr}};
const remote_command cmd_202 = {1, cmd_202_alts};
const remote_item items_203[] = {{REMOTE_FORM_COMMAND, &cmd_201}, {REMOTE_FORM_QUERY, &cmd_202}};
const remote_keyword_item kwl_204_items[] = {{"O\xD5\xD4", 87}, {"I\xCE", 88}, {"T\xD2\xC9\xC7\xC7\xC5\xD2_I\xCE", 89}, {"T\xD2\xC9\xC7\xC7\xC5\xD2_O\xD5\xD4", 90}};
const remote_keyword_list kwl_204 = {4, kwl_204_items};
const remote_param_type params_205_types[] = {{REMOTE_PT_KEYWORD, &kwl_204}};
const remote_param_list params_205 = {0, 1, params_205_types};
const remote_alternative cmd_206_alts[] = {{76, 1, &params_205}};
const remote_command cmd_206 = {1, cmd_206_alts};
const remote_alternative cmd_207_alts[] = {{77, 0, nullptr}};
const remote_command cmd_207 = {1, cmd_207_alts};
const remote_item items_208[] = {{REMOTE_FORM_COMMAND, &cmd_206}, {REMOTE_FORM_QUERY, &cmd_207}};
// Real ranges also put the upper bound first: 70 to 100. The REAL tag lets values between whole
// numbers through, so 85.5 fits.
const remote_real_range real_209 = {100.0f, 70.0f};
const remote_param_type params_210_types[] = {{REMOTE_PT_REAL, &real_209}};
const remote_param_list params_210 = {0, 1, params_210_types};
const remote_alternative cmd_211_alts[] = {{78, 1, &params_210}};
const remote_command cmd_211 = {1, cmd_211_alts};
const remote_alternative cmd_212_alts[] = {{79, 0, nullptr}};
const remote_command cmd_212 = {1, cmd_212_alts};
const remote_item items_213[] = {{REMOTE_FORM_COMMAND, &cmd_211}, {REMOTE_FORM_QUERY, &cmd_212}};
// The narrowest range in the tree: only 4 and 5 satisfy it.
const remote_int_range int_214 = {5, 4};
const remote_param_type params_215_types[] = {{REMOTE_PT_INT, &int_214}};
const remote_param_list params_215 = {0, 1, params_215_types};
const remote_alternative cmd_216_alts[] = {{80, 1, &params_215}};
const remote_command cmd_216 = {1, cmd_216_alts};
const remote_alternative cmd_217_alts[] = {{81, 0, nullptr}};
const remote_command cmd_217 = {1, cmd_217_alts};
const remote_item items_218[] = {{REMOTE_FORM_COMMAND, &cmd_216}, {REMOTE_FORM_QUERY, &cmd_217}};
// Two of the ranges from the six-number lists are reused, so the pair runs from 0, 0 up to 23, 59.
// Changing either range for the sake of this setting would change those lists as well.
const remote_param_type params_219_types[] = {{REMOTE_PT_INT, &int_150}, {REMOTE_PT_INT, &int_151}};
const remote_param_list params_219 = {0, 2, params_219_types};
const remote_alternative cmd_220_alts[] = {{82, 1, &params_219}};
const remote_command cmd_220 = {1, cmd_220_alts};
const remote_alternative cmd_221_alts[] = {{83, 0, nullptr}};
const remote_command cmd_221 = {1, cmd_221_alts};
const remote_item items_222[] = {{REMOTE_FORM_COMMAND, &cmd_220}, {REMOTE_FORM_QUERY, &cmd_221}};
// Whole numbers from 1 to 99. The bounds equal those of real_228, but the parameter tags differ,
// so each kind needs its own range structure.
const remote_int_range int_223 = {99, 1};
const remote_param_type params_224_types[] = {{REMOTE_PT_INT, &int_223}};
const remote_param_list params_224 = {0, 1, params_224_types};
const remote_alternative cmd_225_alts[] = {{84, 1, &params_224}};
const remote_command cmd_225 = {1, cmd_225_alts};
const remote_alternative cmd_226_alts[] = {{85, 0, nullptr}};
const remote_command cmd_226 = {1, cmd_226_alts};
const remote_item items_227[] = {{REMOTE_FORM_COMMAND, &cmd_225}, {REMOTE_FORM_QUERY, &cmd_226}};
// This one range bounds all seven settings N1 to N7. For Nk the command has id 84 + 2k and the
// query 85 + 2k: N1 has 86 and 87, N7 has 98 and 99. Nothing here compares the seven values with
// each other, so they may be equal or in any order as far as the table goes.
const remote_real_range real_228 = {99.0f, 1.0f};
const remote_param_type params_229_types[] = {{REMOTE_PT_REAL, &real_228}};
const remote_param_list params_229 = {0, 1, params_229_types};
const remote_alternative cmd_230_alts[] = {{86, 1, &params_229}};
const remote_command cmd_230 = {1, cmd_230_alts};
const remote_alternative cmd_231_alts[] = {{87, 0, nullptr}};
const remote_command cmd_231 = {1, cmd_231_alts};
const remote_item items_232[] = {{REMOTE_FORM_COMMAND, &cmd_230}, {REMOTE_FORM_QUERY, &cmd_231}};
const remote_param_type params_233_types[] = {{REMOTE_PT_REAL, &real_228}};
const remote_param_list params_233 = {0, 1, params_233_types};
const remote_alternative cmd_234_alts[] = {{88, 1, &params_233}};
const remote_command cmd_234 = {1, cmd_234_alts};
const remote_alternative cmd_235_alts[] = {{89, 0, nullptr}};
const remote_command cmd_235 = {1, cmd_235_alts};
const remote_item items_236[] = {{REMOTE_FORM_COMMAND, &cmd_234}, {REMOTE_FORM_QUERY, &cmd_235}};
// The type array for N3 is separate from those of its neighbours, so this one setting could get
// its own bounds by pointing to another range, leaving real_228 as it is.
const remote_param_type params_237_types[] = {{REMOTE_PT_REAL, &real_228}};
const remote_param_list params_237 = {0, 1, params_237_types};
const remote_alternative cmd_238_alts[] = {{90, 1, &params_237}};
const remote_command cmd_238 = {1, cmd_238_alts};
const remote_alternative cmd_239_alts[] = {{91, 0, nullptr}};
const remote_command cmd_239 = {1, cmd_239_alts};
const remote_item items_240[] = {{REMOTE_FORM_COMMAND, &cmd_238}, {REMOTE_FORM_QUERY, &cmd_239}};
const remote_param_type params_241_types[] = {{REMOTE_PT_REAL, &real_228}};
const remote_param_list params_241 = {0, 1, params_241_types};
const remote_alternative cmd_242_alts[] = {{92, 1, &params_241}};
const remote_command cmd_242 = {1, cmd_242_alts};
const remote_alternative cmd_243_alts[] = {{93, 0, nullptr}};
const remote_command cmd_243 = {1, cmd_243_alts};
const remote_item items_244[] = {{REMOTE_FORM_COMMAND, &cmd_242}, {REMOTE_FORM_QUERY, &cmd_243}};
const remote_param_type params_245_types[] = {{REMOTE_PT_REAL, &real_228}};
const remote_param_list params_245 = {0, 1, params_245_types};
const remote_alternative cmd_246_alts[] = {{94, 1, &params_245}};
const remote_command cmd_246 = {1, cmd_246_alts};
const remote_alternative cmd_247_alts[] = {{95, 0, nullptr}};
const remote_command cmd_247 = {1, cmd_247_alts};
const remote_item items_248[] = {{REMOTE_FORM_COMMAND, &cmd_246}, {REMOTE_FORM_QUERY, &cmd_247}};
const remote_param_type params_249_types[] = {{REMOTE_PT_REAL, &real_228}};
const remote_param_list params_249 = {0, 1, params_249_types};
const remote_alternative cmd_250_alts[] = {{96, 1, &params_249}};
const remote_command cmd_250 = {1, cmd_250_alts};
const remote_alternative cmd_251_alts[] = {{97, 0, nullptr}};
const remote_command cmd_251 = {1, cmd_251_alts};
const remote_item items_252[] = {{REMOTE_FORM_COMMAND, &cmd_250}, {REMOTE_FORM_QUERY, &cmd_251}};
const remote_param_type params_253_types[] = {{REMOTE_PT_REAL, &real_228}};
const remote_param_list params_253 = {0, 1, params_253_types};
const remote_alternative cmd_254_alts[] = {{98, 1, &params_253}};
const remote_command cmd_254 = {1, cmd_254_alts};
const remote_alternative cmd_255_alts[] = {{99, 0, nullptr}};
const remote_command cmd_255 = {1, cmd_255_alts};
const remote_item items_256[] = {{REMOTE_FORM_COMMAND, &cmd_254}, {REMOTE_FORM_QUERY, &cmd_255}};
// Unlike real_228 this range includes 0, so ids 100 and 101 deal with values from 0 to 180.
const remote_real_range real_257 = {180.0f, 0.0f};
const remote_param_type params_258_types[] = {{REMOTE_PT_REAL, &real_257}};
const remote_param_list params_258 = {0, 1, params_258_types};
const remote_alternative cmd_259_alts[] = {{100, 1, &params_258}};
const remote_command cmd_259 = {1, cmd_259_alts};
const remote_alternative cmd_260_alts[] = {{101, 0, nullptr}};
const remote_command cmd_260 = {1, cmd_260_alts};
const remote_item items_261[] = {{REMOTE_FORM_COMMAND, &cmd_259}, {REMOTE_FORM_QUERY, &cmd_260}};
// Differs from int_223 in its lower bound: 0 is allowed here, which lets the first of the three
// numbers be left at zero.
const remote_int_range int_262 = {99, 0};
// Three numbers with upper limits 99, 59 and 59. Each may be 0 and the ranges do not look at the
// sum, so 0, 0, 0 passes them too.
const remote_param_type params_263_types[] = {{REMOTE_PT_INT, &int_262}, {REMOTE_PT_INT, &int_151}, {REMOTE_PT_INT, &int_151}};
const remote_param_list params_263 = {0, 3, params_263_types};
const remote_alternative cmd_264_alts[] = {{102, 1, &params_263}};
const remote_command cmd_264 = {1, cmd_264_alts};
const remote_alternative cmd_265_alts[] = {{103, 0, nullptr}};
const remote_command cmd_265 = {1, cmd_265_alts};
const remote_item items_266[] = {{REMOTE_FORM_COMMAND, &cmd_264}, {REMOTE_FORM_QUERY, &cmd_265}};
// Another list whose rows run against the code order, 84 before 83.
const remote_keyword_item kwl_267_items[] = {{"R\xC1\xCE\xC4\xCF\xCD", 84}, {"F\xD2\xCF\xCE\xD4\xC1\xCC", 83}};
const remote_keyword_list kwl_267 = {2, kwl_267_items};
const remote_param_type params_268_types[] = {{REMOTE_PT_KEYWORD, &kwl_267}};
const remote_param_list params_268 = {0, 1, params_268_types};
const remote_alternative cmd_269_alts[] = {{104, 1, &params_268}};
const remote_command cmd_269 = {1, cmd_269_alts};
const remote_alternative cmd_270_alts[] = {{105, 0, nullptr}};
const remote_command cmd_270 = {1, cmd_270_alts};
const remote_item items_271[] = {{REMOTE_FORM_COMMAND, &cmd_269}, {REMOTE_FORM_QUERY, &cmd_270}};
// Allows 0 to 4, one value more than int_143. Id 106 uses this range and id 107 next to it uses
// int_143, so 0 is accepted by the first and not by the second.
const remote_int_range int_272 = {4, 0};
const remote_param_type params_273_types[] = {{REMOTE_PT_INT, &int_272}};
const remote_param_list params_273 = {0, 1, params_273_types};
const remote_alternative cmd_274_alts[] = {{106, 1, &params_273}};
const remote_command cmd_274 = {1, cmd_274_alts};
const remote_item items_275[] = {{REMOTE_FORM_COMMAND, &cmd_274}};
const remote_param_type params_276_types[] = {{REMOTE_PT_INT, &int_143}};
const remote_param_list params_276 = {0, 1, params_276_types};
const remote_alternative cmd_277_alts[] = {{107, 1, &params_276}};
const remote_command cmd_277 = {1, cmd_277_alts};
const remote_item items_278[] = {{REMOTE_FORM_COMMAND, &cmd_277}};
// Shared by the two switches with ids 108 and 114. Here ON is spelled out in full, while the other
// keyword requires only OF, so both need two letters and a single O selects neither.
const remote_keyword_item kwl_279_items[] = {{"OF\xC6", 82}, {"ON", 81}};
const remote_keyword_list kwl_279 = {2, kwl_279_items};
const remote_param_type params_280_types[] = {{REMOTE_PT_KEYWORD, &kwl_279}};
const remote_param_list params_280 = {0, 1, params_280_types};
const remote_alternative cmd_281_alts[] = {{108, 1, &params_280}};
const remote_command cmd_281 = {1, cmd_281_alts};
const remote_alternative cmd_282_alts[] = {{109, 0, nullptr}};
const remote_command cmd_282 = {1, cmd_282_alts};
const remote_item items_283[] = {{REMOTE_FORM_COMMAND, &cmd_281}, {REMOTE_FORM_QUERY, &cmd_282}};
// The same three keywords that serve as second parameter in ids 25, 32, 33 and 41 are the whole
// parameter here.
const remote_param_type params_284_types[] = {{REMOTE_PT_KEYWORD, &kwl_66}};
const remote_param_list params_284 = {0, 1, params_284_types};
const remote_alternative cmd_285_alts[] = {{110, 1, &params_284}};
const remote_command cmd_285 = {1, cmd_285_alts};
const remote_alternative cmd_286_alts[] = {{111, 0, nullptr}};
const remote_command cmd_286 = {1, cmd_286_alts};
const remote_item items_287[] = {{REMOTE_FORM_COMMAND, &cmd_285}, {REMOTE_FORM_QUERY, &cmd_286}};
// Same upper bound as real_209 but starting at 0 instead of 70, which is why id 112 cannot share
// the record of id 78.
const remote_real_range real_288 = {100.0f, 0.0f};
const remote_param_type params_289_types[] = {{REMOTE_PT_REAL, &real_288}};
const remote_param_list params_289 = {0, 1, params_289_types};
const remote_alternative cmd_290_alts[] = {{112, 1, &params_289}};
const remote_command cmd_290 = {1, cmd_290_alts};
const remote_alternative cmd_291_alts[] = {{113, 0, nullptr}};
const remote_command cmd_291 = {1, cmd_291_alts};
const remote_item items_292[] = {{REMOTE_FORM_COMMAND, &cmd_290}, {REMOTE_FORM_QUERY, &cmd_291}};
const remote_param_type params_293_types[] = {{REMOTE_PT_KEYWORD, &kwl_279}};
const remote_param_list params_293 = {0, 1, params_293_types};
const remote_alternative cmd_294_alts[] = {{114, 1, &params_293}};
const remote_command cmd_294 = {1, cmd_294_alts};
const remote_alternative cmd_295_alts[] = {{115, 0, nullptr}};
const remote_command cmd_295 = {1, cmd_295_alts};
const remote_item items_296[] = {{REMOTE_FORM_COMMAND, &cmd_294}, {REMOTE_FORM_QUERY, &cmd_295}};
// The number in each row counts the forms under that name, not the ids below it. The first four
// rows have 2 because a node and a query share the name, though each covers four ids. Rows with
// ids 106 and 107 have 1, being commands without a query. Together the 27 rows cover ids 56 to
// 115.
const remote_entry node_297_entries[] = {
    {"A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_1", 2, items_157},
    {"A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_2", 2, items_169},
    {"A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_3", 2, items_181},
    {"A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_4", 2, items_193},
    {"A\xD5\xD8_1", 2, items_198},
    {"A\xD5\xD8_1_FW", 2, items_203},
    {"A\xD5\xD8_2", 2, items_208},
    {"C\xD2\xC9\xD4\xC5\xD2\xC9\xCF\xCE_L\xC5\xD6\xC5\xCC", 2, items_213},
    {"E\xD8\xC3\xC8\xC1\xCE\xC7\xC5_R\xC1\xD4\xC5", 2, items_218},
    {"E\xD8\xD0\xCF\xD3\xD5\xD2\xC5_T\xC9\xCD\xC5", 2, items_222},
    {"N\xCF_O\xC6_M\xC5\xC1\xD3\xD5\xD2\xC5\xCD\xC5\xCE\xD4", 2, items_227},
    {"N1", 2, items_232},
    {"N2", 2, items_236},
    {"N3", 2, items_240},
    {"N4", 2, items_244},
    {"N5", 2, items_248},
    {"N6", 2, items_252},
    {"N7", 2, items_256},
    {"P\xC5\xC1\xCB\xD3_O\xD6\xC5\xD2", 2, items_261},
    {"P\xD2\xC5\xD3\xC5\xD4_T\xC9\xCD\xC5", 2, items_266},
    {"R\xC1\xCE\xC4\xCF\xCD_F\xD2\xCF\xCE\xD4\xC1\xCC", 2, items_271},
    {"R\xC5\xC3\xC1\xCC\xCC", 1, items_275},
    {"SA\xD6\xC5", 1, items_278},
    {"SE\xD1\xD5\xC5\xCE\xC3\xC5", 2, items_283},
    {"ST\xC1\xD4\xC9\xD3\xD4\xC9\xC3\xD3_T\xC9\xCD\xC5\xD7\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", 2, items_287},
    {"T\xC8\xD2\xC5\xD3\xC8\xCF\xCC\xC4_L\xC5\xD6\xC5\xCC", 2, items_292},
    {"W\xC9\xCE\xC4_S\xC3\xD2\xC5\xC5\xCE", 2, items_296},
};
const remote_node node_297 = {27, node_297_entries};
const remote_item items_298[] = {{REMOTE_FORM_NODE, &node_297}};
const remote_alternative cmd_299_alts[] = {{116, 0, nullptr}};
const remote_command cmd_299 = {1, cmd_299_alts};
const remote_item items_300[] = {{REMOTE_FORM_QUERY, &cmd_299}};
// The fifth use of the same six ranges. Unlike ids 58, 62, 66 and 70, this command has a query
// under its own name, id 118.
const remote_param_type params_301_types[] = {{REMOTE_PT_INT, &int_147}, {REMOTE_PT_INT, &int_148}, {REMOTE_PT_INT, &int_149}, {REMOTE_PT_INT, &int_150}, {REMOTE_PT_INT, &int_151}, {REMOTE_PT_INT, &int_151}};
const remote_param_list params_301 = {0, 6, params_301_types};
const remote_alternative cmd_302_alts[] = {{117, 1, &params_301}};
const remote_command cmd_302 = {1, cmd_302_alts};
const remote_alternative cmd_303_alts[] = {{118, 0, nullptr}};
const remote_command cmd_303 = {1, cmd_303_alts};
const remote_item items_304[] = {{REMOTE_FORM_COMMAND, &cmd_302}, {REMOTE_FORM_QUERY, &cmd_303}};
// A node may have a single row. The extra level is still needed, because the full name has two
// parts, as path_117 and path_118 show.
const remote_entry node_305_entries[] = {
    {"T\xC9\xCD\xC5", 2, items_304},
};
const remote_node node_305 = {1, node_305_entries};
const remote_item items_306[] = {{REMOTE_FORM_NODE, &node_305}};
const remote_alternative cmd_307_alts[] = {{119, 0, nullptr}};
const remote_command cmd_307 = {1, cmd_307_alts};
const remote_item items_308[] = {{REMOTE_FORM_QUERY, &cmd_307}};
const remote_alternative cmd_309_alts[] = {{120, 0, nullptr}};
const remote_command cmd_309 = {1, cmd_309_alts};
const remote_alternative cmd_310_alts[] = {{121, 0, nullptr}};
const remote_command cmd_310 = {1, cmd_310_alts};
// Neither form takes a parameter, so only the command or query form separates id 120 from id 121.
const remote_item items_311[] = {{REMOTE_FORM_COMMAND, &cmd_309}, {REMOTE_FORM_QUERY, &cmd_310}};
const remote_alternative cmd_312_alts[] = {{122, 0, nullptr}};
const remote_command cmd_312 = {1, cmd_312_alts};
const remote_item items_313[] = {{REMOTE_FORM_QUERY, &cmd_312}};
const remote_alternative cmd_314_alts[] = {{123, 0, nullptr}};
const remote_command cmd_314 = {1, cmd_314_alts};
const remote_item items_315[] = {{REMOTE_FORM_COMMAND, &cmd_314}};
// Upper bound first here as well, so the value may lie between -3 and 3, negative ones included.
const remote_real_range real_316 = {3.0f, -3.0f};
const remote_param_type params_317_types[] = {{REMOTE_PT_REAL, &real_316}};
const remote_param_list params_317 = {0, 1, params_317_types};
const remote_alternative cmd_318_alts[] = {{124, 1, &params_317}};
const remote_command cmd_318 = {1, cmd_318_alts};
const remote_alternative cmd_319_alts[] = {{125, 0, nullptr}};
const remote_command cmd_319 = {1, cmd_319_alts};
const remote_item items_320[] = {{REMOTE_FORM_COMMAND, &cmd_318}, {REMOTE_FORM_QUERY, &cmd_319}};
// The number in a table's name is its place in the sequence, not its content: str_10 holds 12, and
// str_321 holds 10. Ids 4 to 6 use the former and id 126 the latter.
const remote_string_info str_321 = {10};
const remote_param_type params_322_types[] = {{REMOTE_PT_STRING, &str_321}};
const remote_param_list params_322 = {0, 1, params_322_types};
const remote_alternative cmd_323_alts[] = {{126, 1, &params_322}};
const remote_command cmd_323 = {1, cmd_323_alts};
const remote_alternative cmd_324_alts[] = {{127, 0, nullptr}};
const remote_command cmd_324 = {1, cmd_324_alts};
const remote_item items_325[] = {{REMOTE_FORM_COMMAND, &cmd_323}, {REMOTE_FORM_QUERY, &cmd_324}};
const remote_alternative cmd_326_alts[] = {{128, 0, nullptr}};
const remote_command cmd_326 = {1, cmd_326_alts};
const remote_item items_327[] = {{REMOTE_FORM_QUERY, &cmd_326}};
const remote_alternative cmd_328_alts[] = {{129, 0, nullptr}};
const remote_command cmd_328 = {1, cmd_328_alts};
const remote_item items_329[] = {{REMOTE_FORM_QUERY, &cmd_328}};
const remote_alternative cmd_330_alts[] = {{130, 0, nullptr}};
const remote_command cmd_330 = {1, cmd_330_alts};
const remote_item items_331[] = {{REMOTE_FORM_COMMAND, &cmd_330}};
const remote_alternative cmd_332_alts[] = {{131, 0, nullptr}};
const remote_command cmd_332 = {1, cmd_332_alts};
const remote_item items_333[] = {{REMOTE_FORM_QUERY, &cmd_332}};
const remote_alternative cmd_334_alts[] = {{132, 0, nullptr}};
const remote_command cmd_334 = {1, cmd_334_alts};
// Ids 132 to 136 are five commands without parameters. The last three differ by the ending of
// their names, _1, _2 and _Q, so the choice is made by the header itself and not by a keyword.
const remote_item items_335[] = {{REMOTE_FORM_COMMAND, &cmd_334}};
const remote_alternative cmd_336_alts[] = {{133, 0, nullptr}};
const remote_command cmd_336 = {1, cmd_336_alts};
const remote_item items_337[] = {{REMOTE_FORM_COMMAND, &cmd_336}};
const remote_alternative cmd_338_alts[] = {{134, 0, nullptr}};
const remote_command cmd_338 = {1, cmd_338_alts};
const remote_item items_339[] = {{REMOTE_FORM_COMMAND, &cmd_338}};
const remote_alternative cmd_340_alts[] = {{135, 0, nullptr}};
const remote_command cmd_340 = {1, cmd_340_alts};
const remote_item items_341[] = {{REMOTE_FORM_COMMAND, &cmd_340}};
const remote_alternative cmd_342_alts[] = {{136, 0, nullptr}};
const remote_command cmd_342 = {1, cmd_342_alts};
const remote_item items_343[] = {{REMOTE_FORM_COMMAND, &cmd_342}};
const remote_alternative cmd_344_alts[] = {{137, 0, nullptr}};
const remote_command cmd_344 = {1, cmd_344_alts};
const remote_item items_345[] = {{REMOTE_FORM_QUERY, &cmd_344}};
// Names without escapes, such as BAT, MICNO, PREAMP, REF and ZT, have no optional letters and must
// be given in full. Three rows hold both a command and a query, the other 13 a single form, which
// adds up to 19 ids, 119 to 137.
const remote_entry node_346_entries[] = {
    {"BAT", 1, items_308},
    {"D\xC5\xC3\xC1\xD9", 2, items_311},
    {"D\xC5\xC3\xC1\xD9_RU\xCE\xCE\xC9\xCE\xC7", 1, items_313},
    {"INIT\xC9\xC1\xCC_CAL\xC9\xC2\xD2\xC1\xD4\xC9\xCF\xCE", 1, items_315},
    {"KF\xC1\xC3\xD4\xCF\xD2", 2, items_320},
    {"MICNO", 2, items_325},
    {"O\xD6\xC5\xD2\xCC\xCF\xC1\xC4", 1, items_327},
    {"PREAMP", 1, items_329},
    {"RE\xD3\xC5\xD4_D\xC5\xC3\xC1\xD9", 1, items_331},
    {"REF", 1, items_333},
    {"SE\xD4_D\xC5\xC3\xC1\xD9", 1, items_335},
    {"ST\xC1\xD2\xD4_D\xC5\xC3\xC1\xD9", 1, items_337},
    {"T\xD9\xD0\xC5_D\xC5\xC3\xC1\xD9_1", 1, items_339},
    {"T\xD9\xD0\xC5_D\xC5\xC3\xC1\xD9_2", 1, items_341},
    {"T\xD9\xD0\xC5_D\xC5\xC3\xC1\xD9_Q", 1, items_343},
    {"ZT", 1, items_345},
};
const remote_node node_346 = {16, node_346_entries};
const remote_item items_347[] = {{REMOTE_FORM_NODE, &node_346}};
// This is the highest id. A command added after it needs a path of its own and a longer
// kv5103_header_paths.
const remote_alternative cmd_348_alts[] = {{138, 0, nullptr}};
const remote_command cmd_348 = {1, cmd_348_alts};
const remote_item items_349[] = {{REMOTE_FORM_QUERY, &cmd_348}};
// The top level. Five of the 18 rows lead to nodes and the others straight to commands or queries.
// The required letters again hold neighbours apart: the row requiring PAU has to keep its U, since
// PA is already the short form of the row before it.
const remote_entry node_350_entries[] = {
    {"B\xC1\xCE\xC4\xD7\xC9\xC4\xD4\xC8", 2, items_5},
    {"C\xCF\xCE\xD4\xC9\xCE\xD5\xC5", 1, items_7},
    {"E\xD2\xD2\xCF\xD2", 1, items_9},
    {"F\xC9\xCC\xC5", 1, items_25},
    {"F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7_1", 2, items_30},
    {"F\xD2\xC5\xD1\xD5\xC5\xCE\xC3\xD9_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7_2", 2, items_35},
    {"H\xC5\xC1\xC4\xC5\xD2", 2, items_40},
    {"I\xC4\xC5\xCE\xD4\xC9\xC6\xD9", 1, items_42},
    {"K\xC5\xD9", 1, items_48},
    {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", 1, items_129},
    {"PAU\xD3\xC5", 1, items_131},
    {"RA\xCE\xC7\xC5", 2, items_136},
    {"RE\xD3\xC5\xD4", 1, items_138},
    {"SE\xD4\xD5\xD0", 1, items_298},
    {"ST\xC1\xD4\xD5\xD3", 1, items_300},
    {"SY\xD3\xD4\xC5\xCD", 1, items_306},
    {"TESTMODE", 1, items_347},
    {"V\xC5\xD2\xD3\xC9\xCF\xCE", 1, items_349},
};
const remote_node node_350 = {18, node_350_entries};
}  // namespace

// A const object at namespace scope has internal linkage by default. This earlier extern
// declaration gives the definition below external linkage, so that other source files can refer to
// it by name.
extern const remote_node kv5103_remote_tree;
// The copy holds the count and the pointer only; the rows themselves stay in node_350_entries, so
// an edit there is seen through this object too.
const remote_node kv5103_remote_tree = node_350;

extern const char* const kv5103_keyword_codes[];
// The table that turns a code back into its spelling, with the code as index. The first row covers
// 0 to 5 and the last 90 to 94. Some spellings occur twice on purpose of position: A is both 26
// and 30, and C both 27 and 31. Merging such doubles, or inserting a row anywhere but at the end,
// would shift later codes away from the keyword lists. Codes such as 93 and 94 belong to no
// parameter list above.
const char* const kv5103_keyword_codes[95] = {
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
// The paths give each id its full name, one string per level, closed by nullptr because no length
// is stored. Without that last element a reader would run on past the array.
const char* const path_0[] = {"B\xC1\xCE\xC4\xD7\xC9\xC4\xD4\xC8", nullptr};
// Identical to path_0: the command and the query of one header have separate ids, and each id has
// its own row, so the name is stored twice.
const char* const path_1[] = {"B\xC1\xCE\xC4\xD7\xC9\xC4\xD4\xC8", nullptr};
const char* const path_2[] = {"C\xCF\xCE\xD4\xC9\xCE\xD5\xC5", nullptr};
const char* const path_3[] = {"E\xD2\xD2\xCF\xD2", nullptr};
// Two parts, the parent's name and then the child's, spelled as in node_350_entries and
// node_24_entries. A renamed entry has to be changed in the tree and here.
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
const char* const path_16[] = {"K\xC5\xD9", nullptr};
// The same name as path_16, but not for a command and a query: ids 16 and 17 are the integer and
// the keyword shape of one command.
const char* const path_17[] = {"K\xC5\xD9", nullptr};
// Ids 18 to 51 share this first part and follow the rows of node_128_entries one for one.
const char* const path_18[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "A\xD5\xD8_1", nullptr};
const char* const path_19[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "A\xD5\xD8_2", nullptr};
const char* const path_20[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "D\xCF\xD3\xC5", nullptr};
const char* const path_21[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "D\xCF\xD3\xC5_L\xC1\xD6", nullptr};
const char* const path_22[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "EA\xC4", nullptr};
const char* const path_23[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "ED", nullptr};
const char* const path_24[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "EL\xC1\xD0\xD3\xC5\xC4", nullptr};
const char* const path_25[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "I\xCE\xD3\xD4", nullptr};
const char* const path_26[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LA\xD6", nullptr};
const char* const path_27[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LC\xC5\xD1_LA\xC5\xD1", nullptr};
const char* const path_28[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LE\xD1", nullptr};
const char* const path_29[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LEP\xC4", nullptr};
const char* const path_30[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LI\xC5\xD1", nullptr};
const char* const path_31[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LI\xC5\xD1_LA\xC5\xD1", nullptr};
const char* const path_32[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LMA\xD8", nullptr};
const char* const path_33[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LMI\xCE", nullptr};
const char* const path_34[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LN1", nullptr};
const char* const path_35[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LN2", nullptr};
const char* const path_36[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LN3", nullptr};
const char* const path_37[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LN4", nullptr};
const char* const path_38[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LN5", nullptr};
const char* const path_39[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LN6", nullptr};
const char* const path_40[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LN7", nullptr};
const char* const path_41[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LP", nullptr};
const char* const path_42[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LPK", nullptr};
const char* const path_43[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LPKM\xC1\xD8", nullptr};
const char* const path_44[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LT5", nullptr};
// Split before the 5 for the same reason as in node_128_entries; the compiler joins the two
// literals into one string, so the array still has two names and the nullptr.
const char* const path_45[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LT\xCD" "5_LA\xC5\xD1", nullptr};
const char* const path_46[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LTM5", nullptr};
const char* const path_47[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "N\xCF_P\xC5\xC1\xCB\xD3", nullptr};
const char* const path_48[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "O\xD6\xC5\xD2\xCC\xCF\xC1\xC4", nullptr};
const char* const path_49[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "S\xD4\xC1\xD2\xD4_D\xC1\xD4\xC5", nullptr};
const char* const path_50[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "S\xD4\xC1\xD2\xD4_T\xC9\xCD\xC5", nullptr};
const char* const path_51[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "U\xCE\xC4\xC5\xD2\xD2\xC1\xCE\xC7\xC5", nullptr};
const char* const path_52[] = {"PAU\xD3\xC5", nullptr};
const char* const path_53[] = {"RA\xCE\xC7\xC5", nullptr};
const char* const path_54[] = {"RA\xCE\xC7\xC5", nullptr};
const char* const path_55[] = {"RE\xD3\xC5\xD4", nullptr};
// The deepest names have three parts. Twelve ids are like this: 56 to 58, 60 to 62, 64 to 66 and
// 68 to 70.
const char* const path_56[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_1", "A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", nullptr};
const char* const path_57[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_1", "S\xC5\xD4\xD5\xD0_N\xCF", nullptr};
const char* const path_58[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_1", "T\xC9\xCD\xC5", nullptr};
// Id 59 is the query on the parent name, so its path stops one level earlier than those of ids 56
// to 58.
const char* const path_59[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_1", nullptr};
const char* const path_60[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_2", "A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", nullptr};
const char* const path_61[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_2", "S\xC5\xD4\xD5\xD0_N\xCF", nullptr};
const char* const path_62[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_2", "T\xC9\xCD\xC5", nullptr};
const char* const path_63[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_2", nullptr};
const char* const path_64[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_3", "A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", nullptr};
const char* const path_65[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_3", "S\xC5\xD4\xD5\xD0_N\xCF", nullptr};
const char* const path_66[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_3", "T\xC9\xCD\xC5", nullptr};
const char* const path_67[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_3", nullptr};
const char* const path_68[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_4", "A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", nullptr};
const char* const path_69[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_4", "S\xC5\xD4\xD5\xD0_N\xCF", nullptr};
const char* const path_70[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_4", "T\xC9\xCD\xC5", nullptr};
const char* const path_71[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_4", nullptr};
// From id 72 to 105 the paths come in equal pairs, the even id for the command and the odd one for
// the query.
const char* const path_72[] = {"SE\xD4\xD5\xD0", "A\xD5\xD8_1", nullptr};
const char* const path_73[] = {"SE\xD4\xD5\xD0", "A\xD5\xD8_1", nullptr};
const char* const path_74[] = {"SE\xD4\xD5\xD0", "A\xD5\xD8_1_FW", nullptr};
const char* const path_75[] = {"SE\xD4\xD5\xD0", "A\xD5\xD8_1_FW", nullptr};
const char* const path_76[] = {"SE\xD4\xD5\xD0", "A\xD5\xD8_2", nullptr};
const char* const path_77[] = {"SE\xD4\xD5\xD0", "A\xD5\xD8_2", nullptr};
const char* const path_78[] = {"SE\xD4\xD5\xD0", "C\xD2\xC9\xD4\xC5\xD2\xC9\xCF\xCE_L\xC5\xD6\xC5\xCC", nullptr};
const char* const path_79[] = {"SE\xD4\xD5\xD0", "C\xD2\xC9\xD4\xC5\xD2\xC9\xCF\xCE_L\xC5\xD6\xC5\xCC", nullptr};
const char* const path_80[] = {"SE\xD4\xD5\xD0", "E\xD8\xC3\xC8\xC1\xCE\xC7\xC5_R\xC1\xD4\xC5", nullptr};
const char* const path_81[] = {"SE\xD4\xD5\xD0", "E\xD8\xC3\xC8\xC1\xCE\xC7\xC5_R\xC1\xD4\xC5", nullptr};
const char* const path_82[] = {"SE\xD4\xD5\xD0", "E\xD8\xD0\xCF\xD3\xD5\xD2\xC5_T\xC9\xCD\xC5", nullptr};
const char* const path_83[] = {"SE\xD4\xD5\xD0", "E\xD8\xD0\xCF\xD3\xD5\xD2\xC5_T\xC9\xCD\xC5", nullptr};
const char* const path_84[] = {"SE\xD4\xD5\xD0", "N\xCF_O\xC6_M\xC5\xC1\xD3\xD5\xD2\xC5\xCD\xC5\xCE\xD4", nullptr};
const char* const path_85[] = {"SE\xD4\xD5\xD0", "N\xCF_O\xC6_M\xC5\xC1\xD3\xD5\xD2\xC5\xCD\xC5\xCE\xD4", nullptr};
const char* const path_86[] = {"SE\xD4\xD5\xD0", "N1", nullptr};
const char* const path_87[] = {"SE\xD4\xD5\xD0", "N1", nullptr};
const char* const path_88[] = {"SE\xD4\xD5\xD0", "N2", nullptr};
const char* const path_89[] = {"SE\xD4\xD5\xD0", "N2", nullptr};
const char* const path_90[] = {"SE\xD4\xD5\xD0", "N3", nullptr};
const char* const path_91[] = {"SE\xD4\xD5\xD0", "N3", nullptr};
const char* const path_92[] = {"SE\xD4\xD5\xD0", "N4", nullptr};
const char* const path_93[] = {"SE\xD4\xD5\xD0", "N4", nullptr};
const char* const path_94[] = {"SE\xD4\xD5\xD0", "N5", nullptr};
const char* const path_95[] = {"SE\xD4\xD5\xD0", "N5", nullptr};
const char* const path_96[] = {"SE\xD4\xD5\xD0", "N6", nullptr};
const char* const path_97[] = {"SE\xD4\xD5\xD0", "N6", nullptr};
const char* const path_98[] = {"SE\xD4\xD5\xD0", "N7", nullptr};
const char* const path_99[] = {"SE\xD4\xD5\xD0", "N7", nullptr};
const char* const path_100[] = {"SE\xD4\xD5\xD0", "P\xC5\xC1\xCB\xD3_O\xD6\xC5\xD2", nullptr};
const char* const path_101[] = {"SE\xD4\xD5\xD0", "P\xC5\xC1\xCB\xD3_O\xD6\xC5\xD2", nullptr};
const char* const path_102[] = {"SE\xD4\xD5\xD0", "P\xD2\xC5\xD3\xC5\xD4_T\xC9\xCD\xC5", nullptr};
const char* const path_103[] = {"SE\xD4\xD5\xD0", "P\xD2\xC5\xD3\xC5\xD4_T\xC9\xCD\xC5", nullptr};
const char* const path_104[] = {"SE\xD4\xD5\xD0", "R\xC1\xCE\xC4\xCF\xCD_F\xD2\xCF\xCE\xD4\xC1\xCC", nullptr};
const char* const path_105[] = {"SE\xD4\xD5\xD0", "R\xC1\xCE\xC4\xCF\xCD_F\xD2\xCF\xCE\xD4\xC1\xCC", nullptr};
// The pairs pause here: ids 106 and 107 are commands without a query and have one path each. The
// next pair starts at the even id 108.
const char* const path_106[] = {"SE\xD4\xD5\xD0", "R\xC5\xC3\xC1\xCC\xCC", nullptr};
const char* const path_107[] = {"SE\xD4\xD5\xD0", "SA\xD6\xC5", nullptr};
const char* const path_108[] = {"SE\xD4\xD5\xD0", "SE\xD1\xD5\xC5\xCE\xC3\xC5", nullptr};
const char* const path_109[] = {"SE\xD4\xD5\xD0", "SE\xD1\xD5\xC5\xCE\xC3\xC5", nullptr};
const char* const path_110[] = {"SE\xD4\xD5\xD0", "ST\xC1\xD4\xC9\xD3\xD4\xC9\xC3\xD3_T\xC9\xCD\xC5\xD7\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", nullptr};
const char* const path_111[] = {"SE\xD4\xD5\xD0", "ST\xC1\xD4\xC9\xD3\xD4\xC9\xC3\xD3_T\xC9\xCD\xC5\xD7\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", nullptr};
const char* const path_112[] = {"SE\xD4\xD5\xD0", "T\xC8\xD2\xC5\xD3\xC8\xCF\xCC\xC4_L\xC5\xD6\xC5\xCC", nullptr};
const char* const path_113[] = {"SE\xD4\xD5\xD0", "T\xC8\xD2\xC5\xD3\xC8\xCF\xCC\xC4_L\xC5\xD6\xC5\xCC", nullptr};
const char* const path_114[] = {"SE\xD4\xD5\xD0", "W\xC9\xCE\xC4_S\xC3\xD2\xC5\xC5\xCE", nullptr};
const char* const path_115[] = {"SE\xD4\xD5\xD0", "W\xC9\xCE\xC4_S\xC3\xD2\xC5\xC5\xCE", nullptr};
// A top-level name with a query only, so a single path with a single part.
const char* const path_116[] = {"ST\xC1\xD4\xD5\xD3", nullptr};
const char* const path_117[] = {"SY\xD3\xD4\xC5\xCD", "T\xC9\xCD\xC5", nullptr};
const char* const path_118[] = {"SY\xD3\xD4\xC5\xCD", "T\xC9\xCD\xC5", nullptr};
// Every path from here to path_137 starts with TESTMODE and follows the rows of node_346_entries;
// the rows that hold both forms appear twice.
const char* const path_119[] = {"TESTMODE", "BAT", nullptr};
const char* const path_120[] = {"TESTMODE", "D\xC5\xC3\xC1\xD9", nullptr};
const char* const path_121[] = {"TESTMODE", "D\xC5\xC3\xC1\xD9", nullptr};
const char* const path_122[] = {"TESTMODE", "D\xC5\xC3\xC1\xD9_RU\xCE\xCE\xC9\xCE\xC7", nullptr};
const char* const path_123[] = {"TESTMODE", "INIT\xC9\xC1\xCC_CAL\xC9\xC2\xD2\xC1\xD4\xC9\xCF\xCE", nullptr};
// The pairs no longer start at a fixed parity once single forms are mixed in, so the id of a path
// has to be checked against the tree and not judged from its neighbours.
const char* const path_124[] = {"TESTMODE", "KF\xC1\xC3\xD4\xCF\xD2", nullptr};
const char* const path_125[] = {"TESTMODE", "KF\xC1\xC3\xD4\xCF\xD2", nullptr};
const char* const path_126[] = {"TESTMODE", "MICNO", nullptr};
const char* const path_127[] = {"TESTMODE", "MICNO", nullptr};
const char* const path_128[] = {"TESTMODE", "O\xD6\xC5\xD2\xCC\xCF\xC1\xC4", nullptr};
const char* const path_129[] = {"TESTMODE", "PREAMP", nullptr};
const char* const path_130[] = {"TESTMODE", "RE\xD3\xC5\xD4_D\xC5\xC3\xC1\xD9", nullptr};
const char* const path_131[] = {"TESTMODE", "REF", nullptr};
const char* const path_132[] = {"TESTMODE", "SE\xD4_D\xC5\xC3\xC1\xD9", nullptr};
const char* const path_133[] = {"TESTMODE", "ST\xC1\xD2\xD4_D\xC5\xC3\xC1\xD9", nullptr};
const char* const path_134[] = {"TESTMODE", "T\xD9\xD0\xC5_D\xC5\xC3\xC1\xD9_1", nullptr};
const char* const path_135[] = {"TESTMODE", "T\xD9\xD0\xC5_D\xC5\xC3\xC1\xD9_2", nullptr};
const char* const path_136[] = {"TESTMODE", "T\xD9\xD0\xC5_D\xC5\xC3\xC1\xD9_Q", nullptr};
const char* const path_137[] = {"TESTMODE", "ZT", nullptr};
// The last path, for the last id. It has one part, like its entry at the top level.
const char* const path_138[] = {"V\xC5\xD2\xD3\xC9\xCF\xCE", nullptr};
}  // namespace

extern const char* const* const kv5103_header_paths[];
// Row n is the path of id n, which makes the order here part of the meaning: id 34 must find
// path_34, the LN1 query. The size 139 covers ids 0 to 138. With fewer initialisers than that the
// remaining rows would silently become null pointers, so a new id needs its path added at the
// right position and the size raised with it.
const char* const* const kv5103_header_paths[139] = {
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
    path_112, path_113, path_114, path_115, path_116, path_117, path_118, path_119,
    path_120, path_121, path_122, path_123, path_124, path_125, path_126, path_127,
    path_128, path_129, path_130, path_131, path_132, path_133, path_134, path_135,
    path_136, path_137, path_138,
};
