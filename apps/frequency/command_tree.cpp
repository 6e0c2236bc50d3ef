// Command tree, keyword codes and header paths of the Frequency Analysis program (generated from
// the command set's table; optional letters carry bit 7).
#include "remote/remote_tree.h"

namespace {
// Builds a static lookup tree that leads from header keywords to numeric command ids, plus two
// tables that turn ids and keyword codes back into spellings. A node lists entries, an entry pairs
// a keyword with items, and an item leads to a deeper node, a command form or a query form. A
// command holds alternatives, and each alternative carries the id and an optional parameter
// description. The same id then indexes kv5101_header_paths, just as a keyword's code indexes
// kv5101_keyword_codes. Definitions run bottom-up because each initializer takes the address of an
// object that must already be declared.
const remote_alternative cmd_1_alts[] = {{0, 0, nullptr}};
// The leading number is the length of the array behind the pointer, written by hand throughout the
// tree. Adding an alternative means raising it as well: a count that is too low hides the new
// element, and one that is too high lets a reader run past the array.
const remote_command cmd_1 = {1, cmd_1_alts};
// The form tag says what the pointer refers to: a remote_command for a command or query form, a
// remote_node for a node form. The same field takes both pointer types, so tag and target have to
// be changed together.
const remote_item items_2[] = {{REMOTE_FORM_QUERY, &cmd_1}};
const remote_alternative cmd_3_alts[] = {{1, 0, nullptr}};
const remote_command cmd_3 = {1, cmd_3_alts};
const remote_item items_4[] = {{REMOTE_FORM_QUERY, &cmd_3}};
const remote_alternative cmd_5_alts[] = {{2, 0, nullptr}};
const remote_command cmd_5 = {1, cmd_5_alts};
const remote_item items_6[] = {{REMOTE_FORM_QUERY, &cmd_5}};
// In each keyword the unescaped letters are the required ones and the \x bytes are the optional
// ones. Here LE, LMA and LMI are the shortest spellings, since a bare L would fit all three
// siblings. Reading a byte as a letter means clearing bit 7 first, and where plain char is signed
// these bytes are negative, so comparing them unmasked with ordinary letters fails.
const remote_entry node_7_entries[] = {
    {"LE\xD1", 1, items_2},
    {"LMA\xD8", 1, items_4},
    {"LMI\xCE", 1, items_6},
};
const remote_node node_7 = {3, node_7_entries};
// Wraps the node as an item so that a parent entry can lead to it. This one hangs under the first
// root entry, so that entry followed by LE reaches cmd_1 and id 0, which matches path_0.
const remote_item items_8[] = {{REMOTE_FORM_NODE, &node_7}};
const remote_alternative cmd_9_alts[] = {{3, 0, nullptr}};
const remote_command cmd_9 = {1, cmd_9_alts};
// The first entry offered as a command form only. It has no query item, so the tree gives no query
// meaning to this header, and its alternative has no parameters either.
const remote_item items_10[] = {{REMOTE_FORM_COMMAND, &cmd_9}};
const remote_alternative cmd_11_alts[] = {{4, 0, nullptr}};
const remote_command cmd_11 = {1, cmd_11_alts};
const remote_item items_12[] = {{REMOTE_FORM_QUERY, &cmd_11}};
// Limit for string parameters, shared by the three queries with ids 5, 6 and 7. Changing the 12
// changes all of them at once; a different limit for one of them needs its own remote_string_info.
const remote_string_info str_13 = {12};
// As with items, the tag decides how the pointer is read: string info, integer range or keyword
// list. A tag that does not fit its target would make a reader interpret the wrong structure.
const remote_param_type params_14_types[] = {{REMOTE_PT_STRING, &str_13}};
const remote_param_list params_14 = {0, 1, params_14_types};
// The middle field goes with the pointer: 0 with nullptr for no parameters, 1 when a list is
// attached. It is not the number of parameters, which is the second field of the
// remote_param_list; id 35, for instance, has 1 here and six parameters in its list.
const remote_alternative cmd_15_alts[] = {{5, 1, &params_14}};
const remote_command cmd_15 = {1, cmd_15_alts};
// A query form can take parameters too: this one expects a string, unlike the plain queries above
// that end in nullptr.
const remote_item items_16[] = {{REMOTE_FORM_QUERY, &cmd_15}};
const remote_param_type params_17_types[] = {{REMOTE_PT_STRING, &str_13}};
const remote_param_list params_17 = {0, 1, params_17_types};
const remote_alternative cmd_18_alts[] = {{6, 1, &params_17}};
const remote_command cmd_18 = {1, cmd_18_alts};
const remote_item items_19[] = {{REMOTE_FORM_QUERY, &cmd_18}};
const remote_param_type params_20_types[] = {{REMOTE_PT_STRING, &str_13}};
const remote_param_list params_20 = {0, 1, params_20_types};
const remote_alternative cmd_21_alts[] = {{7, 1, &params_20}};
const remote_command cmd_21 = {1, cmd_21_alts};
const remote_item items_22[] = {{REMOTE_FORM_QUERY, &cmd_21}};
const remote_alternative cmd_23_alts[] = {{8, 0, nullptr}};
const remote_command cmd_23 = {1, cmd_23_alts};
const remote_item items_24[] = {{REMOTE_FORM_QUERY, &cmd_23}};
const remote_alternative cmd_25_alts[] = {{9, 0, nullptr}};
const remote_command cmd_25 = {1, cmd_25_alts};
const remote_item items_26[] = {{REMOTE_FORM_QUERY, &cmd_25}};
// S is enough for the fourth entry while the fifth needs SA, so the required letters of one are
// the beginning of the other's. When adding a keyword here, compare its required letters with all
// its siblings, as DE and DI already show for the letter D.
const remote_entry node_27_entries[] = {
    {"C\xCF\xD0\xD9", 1, items_16},
    {"DE\xCC\xC5\xD4\xC5", 1, items_19},
    {"DI\xD2\xC5\xC3\xD4\xCF\xD2\xD9", 1, items_22},
    {"S\xD0\xC1\xC3\xC5", 1, items_24},
    {"SA\xD6\xC5", 1, items_26},
};
const remote_node node_27 = {5, node_27_entries};
const remote_item items_28[] = {{REMOTE_FORM_NODE, &node_27}};
// The numbers are codes, that is, indexes into kv5101_keyword_codes, not positions in this list.
// The first item has position 0 but code 17, and element 17 of that table has the same spelling.
const remote_keyword_item kwl_29_items[] = {{"OF\xC6", 17}, {"S\xC8\xCF\xD2\xD4", 18}, {"L\xCF\xCE\xC7", 19}};
const remote_keyword_list kwl_29 = {3, kwl_29_items};
const remote_param_type params_30_types[] = {{REMOTE_PT_KEYWORD, &kwl_29}};
const remote_param_list params_30 = {0, 1, params_30_types};
const remote_alternative cmd_31_alts[] = {{10, 1, &params_30}};
const remote_command cmd_31 = {1, cmd_31_alts};
const remote_alternative cmd_32_alts[] = {{11, 0, nullptr}};
const remote_command cmd_32 = {1, cmd_32_alts};
// One header, two forms: the command form sets with id 10 and the query form reads with id 11.
// Each form has its own id, so both ids map to the same spelling in the path table, path_10 and
// path_11.
const remote_item items_33[] = {{REMOTE_FORM_COMMAND, &cmd_31}, {REMOTE_FORM_QUERY, &cmd_32}};
const remote_alternative cmd_34_alts[] = {{12, 0, nullptr}};
const remote_command cmd_34 = {1, cmd_34_alts};
const remote_item items_35[] = {{REMOTE_FORM_QUERY, &cmd_34}};
// Integer ranges are written with the upper bound first, then the lower: this one is 1 to 17.
// Swapping the two by habit would describe an empty range; {30000, -30000} further down shows the
// order most clearly.
const remote_int_range int_36 = {17, 1};
const remote_param_type params_37_types[] = {{REMOTE_PT_INT, &int_36}};
const remote_param_list params_37 = {0, 1, params_37_types};
// Here the codes run from 0 to 16 and equal the positions, which is not so in other lists. Where a
// keyword has an underscore, the letter after it is required again, so a short spelling is more
// than a simple prefix. The required letters of code 0 are ON, the same as the whole keyword with
// code 59; they do not collide because the two belong to different lists.
const remote_keyword_item kwl_38_items[] = {{"ON\xCF\xC6\xC6", 0}, {"CA\xCC\xC9\xC2\xD2\xC1\xD4\xC5", 1}, {"SY\xD3\xD4\xC5\xCD", 2}, {"DA\xD4\xC1", 3}, {"RA\xCE\xC7\xC5", 4}, {"SE\xD4\xD5\xD0", 5}, {"UP", 6}, {"DO\xD7\xCE", 7}, {"LE\xC6\xD4", 8}, {"RI\xC7\xC8\xD4", 9}, {"R\xC5\xD3\xC5\xD4_S\xD4\xC1\xD2\xD4", 10}, {"P\xC1\xD5\xD3\xC5_C\xCF\xCE\xD4", 11}, {"ME\xC1\xD3\xD5\xD2\xC5", 12}, {"S\xCF\xC6\xD4_L\xC5\xC6\xD4", 13}, {"S\xCF\xC6\xD4_R\xC9\xC7\xC8\xD4", 14}, {"LI\xC7\xC8\xD4", 15}, {"M\xC1\xD3\xD4\xC5\xD2_R\xC5\xD3\xC5\xD4", 16}};
const remote_keyword_list kwl_38 = {17, kwl_38_items};
const remote_param_type params_39_types[] = {{REMOTE_PT_KEYWORD, &kwl_38}};
const remote_param_list params_39 = {0, 1, params_39_types};
// The only command with two alternatives: the same header takes either an integer, giving id 13,
// or a keyword, giving id 14. The ids differ so that a handler can tell which kind of value
// arrived. The values are not interchangeable, because integers run from 1 to 17 and keyword codes
// from 0 to 16: UP arrives as code 6, not as the integer 6.
const remote_alternative cmd_40_alts[] = {{13, 1, &params_37}, {14, 1, &params_39}};
// The count is 2 to cover both alternatives. With 1, the keyword form would no longer be
// reachable, although id 14 would still have its path.
const remote_command cmd_40 = {2, cmd_40_alts};
const remote_item items_41[] = {{REMOTE_FORM_COMMAND, &cmd_40}};
const remote_alternative cmd_42_alts[] = {{15, 0, nullptr}};
const remote_command cmd_42 = {1, cmd_42_alts};
const remote_item items_43[] = {{REMOTE_FORM_QUERY, &cmd_42}};
const remote_alternative cmd_44_alts[] = {{16, 0, nullptr}};
const remote_command cmd_44 = {1, cmd_44_alts};
const remote_item items_45[] = {{REMOTE_FORM_QUERY, &cmd_44}};
const remote_alternative cmd_46_alts[] = {{17, 0, nullptr}};
const remote_command cmd_46 = {1, cmd_46_alts};
const remote_item items_47[] = {{REMOTE_FORM_QUERY, &cmd_46}};
const remote_alternative cmd_48_alts[] = {{18, 0, nullptr}};
const remote_command cmd_48 = {1, cmd_48_alts};
const remote_item items_49[] = {{REMOTE_FORM_QUERY, &cmd_48}};
const remote_alternative cmd_50_alts[] = {{19, 0, nullptr}};
const remote_command cmd_50 = {1, cmd_50_alts};
const remote_item items_51[] = {{REMOTE_FORM_QUERY, &cmd_50}};
const remote_alternative cmd_52_alts[] = {{20, 0, nullptr}};
const remote_command cmd_52 = {1, cmd_52_alts};
const remote_item items_53[] = {{REMOTE_FORM_QUERY, &cmd_52}};
const remote_alternative cmd_54_alts[] = {{21, 0, nullptr}};
const remote_command cmd_54 = {1, cmd_54_alts};
const remote_item items_55[] = {{REMOTE_FORM_QUERY, &cmd_54}};
const remote_alternative cmd_56_alts[] = {{22, 0, nullptr}};
const remote_command cmd_56 = {1, cmd_56_alts};
const remote_item items_57[] = {{REMOTE_FORM_QUERY, &cmd_56}};
const remote_alternative cmd_58_alts[] = {{23, 0, nullptr}};
const remote_command cmd_58 = {1, cmd_58_alts};
const remote_item items_59[] = {{REMOTE_FORM_QUERY, &cmd_58}};
const remote_alternative cmd_60_alts[] = {{24, 0, nullptr}};
const remote_command cmd_60 = {1, cmd_60_alts};
const remote_item items_61[] = {{REMOTE_FORM_QUERY, &cmd_60}};
const remote_alternative cmd_62_alts[] = {{25, 0, nullptr}};
const remote_command cmd_62 = {1, cmd_62_alts};
const remote_item items_63[] = {{REMOTE_FORM_QUERY, &cmd_62}};
const remote_alternative cmd_64_alts[] = {{26, 0, nullptr}};
const remote_command cmd_64 = {1, cmd_64_alts};
const remote_item items_65[] = {{REMOTE_FORM_QUERY, &cmd_64}};
// Twelve parameterless queries with the consecutive ids 15 to 26, in entry order. LE, LMA and LMI
// occur here again as under the first root entry, but with other ids: LE is 17 here and 0 there. A
// keyword therefore has meaning only together with its parent.
const remote_entry node_66_entries[] = {
    {"EL\xC1\xD0\xD3\xC5\xC4", 1, items_43},
    {"I\xCE\xD3\xD4", 1, items_45},
    {"LE\xD1", 1, items_47},
    {"LMA\xD8", 1, items_49},
    {"LMI\xCE", 1, items_51},
    {"LP", 1, items_53},
    {"O\xD6\xC5\xD2\xCC\xCF\xC1\xC4", 1, items_55},
    {"S\xC3\xC1\xCE_N\xD5\xCD\xC2\xC5\xD2", 1, items_57},
    {"S\xD4\xC1\xD2\xD4_D\xC1\xD4\xC5", 1, items_59},
    {"S\xD4\xC1\xD2\xD4_T\xC9\xCD\xC5", 1, items_61},
    {"T\xC9\xCD\xC5_L\xC5\xC6\xD4", 1, items_63},
    {"U\xCE\xC4\xC5\xD2\xD2\xC1\xCE\xC7\xC5", 1, items_65},
};
const remote_node node_66 = {12, node_66_entries};
const remote_item items_67[] = {{REMOTE_FORM_NODE, &node_66}};
// Command form without parameters and without a query partner, like id 3; id 30 below has the same
// shape.
const remote_alternative cmd_68_alts[] = {{27, 0, nullptr}};
const remote_command cmd_68 = {1, cmd_68_alts};
const remote_item items_69[] = {{REMOTE_FORM_COMMAND, &cmd_68}};
// Accepts 80 to 140, upper bound first. The range only describes the limits; it says nothing about
// steps between them.
const remote_int_range int_70 = {140, 80};
const remote_param_type params_71_types[] = {{REMOTE_PT_INT, &int_70}};
const remote_param_list params_71 = {0, 1, params_71_types};
const remote_alternative cmd_72_alts[] = {{28, 1, &params_71}};
const remote_command cmd_72 = {1, cmd_72_alts};
const remote_alternative cmd_73_alts[] = {{29, 0, nullptr}};
const remote_command cmd_73 = {1, cmd_73_alts};
const remote_item items_74[] = {{REMOTE_FORM_COMMAND, &cmd_72}, {REMOTE_FORM_QUERY, &cmd_73}};
const remote_alternative cmd_75_alts[] = {{30, 0, nullptr}};
const remote_command cmd_75 = {1, cmd_75_alts};
const remote_item items_76[] = {{REMOTE_FORM_COMMAND, &cmd_75}};
// List order is not code order: the first item has code 60 and ON has 59, so the code must be read
// from the item and never worked out from its position. The first spelling also exists with code
// 17 in kwl_29, so the list in use decides which code a spelling yields. Two parameter lists share
// this one, for ids 31 and 72.
const remote_keyword_item kwl_77_items[] = {{"OF\xC6", 60}, {"ON", 59}};
const remote_keyword_list kwl_77 = {2, kwl_77_items};
const remote_param_type params_78_types[] = {{REMOTE_PT_KEYWORD, &kwl_77}};
const remote_param_list params_78 = {0, 1, params_78_types};
const remote_alternative cmd_79_alts[] = {{31, 1, &params_78}};
const remote_command cmd_79 = {1, cmd_79_alts};
const remote_alternative cmd_80_alts[] = {{32, 0, nullptr}};
const remote_command cmd_80 = {1, cmd_80_alts};
const remote_item items_81[] = {{REMOTE_FORM_COMMAND, &cmd_79}, {REMOTE_FORM_QUERY, &cmd_80}};
// Shared by four commands, ids 33, 37, 41 and 45, one in each of the four numbered sibling nodes
// below. A keyword added here becomes acceptable to all four. As in kwl_77, the higher code comes
// first.
const remote_keyword_item kwl_82_items[] = {{"C\xD5\xD2\xD2\xC5\xCE\xD4_K\xD6", 67}, {"N\xCF\xCE\xC5", 66}};
const remote_keyword_list kwl_82 = {2, kwl_82_items};
const remote_param_type params_83_types[] = {{REMOTE_PT_KEYWORD, &kwl_82}};
const remote_param_list params_83 = {0, 1, params_83_types};
const remote_alternative cmd_84_alts[] = {{33, 1, &params_83}};
const remote_command cmd_84 = {1, cmd_84_alts};
const remote_item items_85[] = {{REMOTE_FORM_COMMAND, &cmd_84}};
// The range 1 to 4 is used by ids 34, 38, 42 and 46 and also by id 65, so widening it for one
// command widens it for the rest.
const remote_int_range int_86 = {4, 1};
const remote_param_type params_87_types[] = {{REMOTE_PT_INT, &int_86}};
const remote_param_list params_87 = {0, 1, params_87_types};
const remote_alternative cmd_88_alts[] = {{34, 1, &params_87}};
const remote_command cmd_88 = {1, cmd_88_alts};
const remote_item items_89[] = {{REMOTE_FORM_COMMAND, &cmd_88}};
// This range and the four after it are shared building blocks for every six-value parameter list
// in the tree. They are referenced by address, so an edit here reaches ids 35, 39, 43, 47 and 75
// together.
const remote_int_range int_90 = {30000, -30000};
const remote_int_range int_91 = {12, 1};
const remote_int_range int_92 = {31, 1};
const remote_int_range int_93 = {23, 0};
const remote_int_range int_94 = {59, 0};
// Six integers whose order is part of the command: -30000 to 30000, 1 to 12, 1 to 31, 0 to 23, and
// then 0 to 59 twice using the same int_94. Each range is checked on its own terms, so a limit
// that depends on another value, such as the third on the second, cannot be expressed here.
const remote_param_type params_95_types[] = {{REMOTE_PT_INT, &int_90}, {REMOTE_PT_INT, &int_91}, {REMOTE_PT_INT, &int_92}, {REMOTE_PT_INT, &int_93}, {REMOTE_PT_INT, &int_94}, {REMOTE_PT_INT, &int_94}};
const remote_param_list params_95 = {0, 6, params_95_types};
const remote_alternative cmd_96_alts[] = {{35, 1, &params_95}};
const remote_command cmd_96 = {1, cmd_96_alts};
const remote_item items_97[] = {{REMOTE_FORM_COMMAND, &cmd_96}};
// The three entries below are command forms only. Reading back happens one level up, through the
// query that stands beside this node in items_100.
const remote_entry node_98_entries[] = {
    {"A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", 1, items_85},
    {"S\xC5\xD4\xD5\xD0_N\xCF", 1, items_89},
    {"T\xC9\xCD\xC5", 1, items_97},
};
const remote_node node_98 = {3, node_98_entries};
const remote_alternative cmd_99_alts[] = {{36, 0, nullptr}};
const remote_command cmd_99 = {1, cmd_99_alts};
// The header can both continue and end: it leads to a deeper node, and it also has a query of its
// own. The tree therefore gives id 36 the two-keyword path_36, while ids 33 to 35 have three
// keywords. The query is numbered after the node's commands because ids follow the order of items,
// depth first.
const remote_item items_100[] = {{REMOTE_FORM_NODE, &node_98}, {REMOTE_FORM_QUERY, &cmd_99}};
const remote_param_type params_101_types[] = {{REMOTE_PT_KEYWORD, &kwl_82}};
const remote_param_list params_101 = {0, 1, params_101_types};
const remote_alternative cmd_102_alts[] = {{37, 1, &params_101}};
const remote_command cmd_102 = {1, cmd_102_alts};
const remote_item items_103[] = {{REMOTE_FORM_COMMAND, &cmd_102}};
const remote_param_type params_104_types[] = {{REMOTE_PT_INT, &int_86}};
const remote_param_list params_104 = {0, 1, params_104_types};
const remote_alternative cmd_105_alts[] = {{38, 1, &params_104}};
const remote_command cmd_105 = {1, cmd_105_alts};
const remote_item items_106[] = {{REMOTE_FORM_COMMAND, &cmd_105}};
const remote_param_type params_107_types[] = {{REMOTE_PT_INT, &int_90}, {REMOTE_PT_INT, &int_91}, {REMOTE_PT_INT, &int_92}, {REMOTE_PT_INT, &int_93}, {REMOTE_PT_INT, &int_94}, {REMOTE_PT_INT, &int_94}};
const remote_param_list params_107 = {0, 6, params_107_types};
const remote_alternative cmd_108_alts[] = {{39, 1, &params_107}};
const remote_command cmd_108 = {1, cmd_108_alts};
const remote_item items_109[] = {{REMOTE_FORM_COMMAND, &cmd_108}};
// Same three keywords, limits and keyword list as node_98, but separate ids 37 to 39, because an
// alternative stores its id directly. Sharing node_98 instead would make the two headers
// indistinguishable to a handler.
const remote_entry node_110_entries[] = {
    {"A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", 1, items_103},
    {"S\xC5\xD4\xD5\xD0_N\xCF", 1, items_106},
    {"T\xC9\xCD\xC5", 1, items_109},
};
const remote_node node_110 = {3, node_110_entries};
const remote_alternative cmd_111_alts[] = {{40, 0, nullptr}};
const remote_command cmd_111 = {1, cmd_111_alts};
const remote_item items_112[] = {{REMOTE_FORM_NODE, &node_110}, {REMOTE_FORM_QUERY, &cmd_111}};
const remote_param_type params_113_types[] = {{REMOTE_PT_KEYWORD, &kwl_82}};
const remote_param_list params_113 = {0, 1, params_113_types};
const remote_alternative cmd_114_alts[] = {{41, 1, &params_113}};
const remote_command cmd_114 = {1, cmd_114_alts};
const remote_item items_115[] = {{REMOTE_FORM_COMMAND, &cmd_114}};
const remote_param_type params_116_types[] = {{REMOTE_PT_INT, &int_86}};
const remote_param_list params_116 = {0, 1, params_116_types};
const remote_alternative cmd_117_alts[] = {{42, 1, &params_116}};
const remote_command cmd_117 = {1, cmd_117_alts};
const remote_item items_118[] = {{REMOTE_FORM_COMMAND, &cmd_117}};
const remote_param_type params_119_types[] = {{REMOTE_PT_INT, &int_90}, {REMOTE_PT_INT, &int_91}, {REMOTE_PT_INT, &int_92}, {REMOTE_PT_INT, &int_93}, {REMOTE_PT_INT, &int_94}, {REMOTE_PT_INT, &int_94}};
const remote_param_list params_119 = {0, 6, params_119_types};
const remote_alternative cmd_120_alts[] = {{43, 1, &params_119}};
const remote_command cmd_120 = {1, cmd_120_alts};
const remote_item items_121[] = {{REMOTE_FORM_COMMAND, &cmd_120}};
// Third copy of the pattern, with ids 41 to 43 and the query at 44. Each of the four groups takes
// four ids in a row, so the first group's id plus 4, 8 or 12 gives the matching command in the
// later ones: 35, 39, 43 and 47.
const remote_entry node_122_entries[] = {
    {"A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", 1, items_115},
    {"S\xC5\xD4\xD5\xD0_N\xCF", 1, items_118},
    {"T\xC9\xCD\xC5", 1, items_121},
};
const remote_node node_122 = {3, node_122_entries};
const remote_alternative cmd_123_alts[] = {{44, 0, nullptr}};
const remote_command cmd_123 = {1, cmd_123_alts};
const remote_item items_124[] = {{REMOTE_FORM_NODE, &node_122}, {REMOTE_FORM_QUERY, &cmd_123}};
const remote_param_type params_125_types[] = {{REMOTE_PT_KEYWORD, &kwl_82}};
const remote_param_list params_125 = {0, 1, params_125_types};
const remote_alternative cmd_126_alts[] = {{45, 1, &params_125}};
const remote_command cmd_126 = {1, cmd_126_alts};
const remote_item items_127[] = {{REMOTE_FORM_COMMAND, &cmd_126}};
const remote_param_type params_128_types[] = {{REMOTE_PT_INT, &int_86}};
const remote_param_list params_128 = {0, 1, params_128_types};
const remote_alternative cmd_129_alts[] = {{46, 1, &params_128}};
const remote_command cmd_129 = {1, cmd_129_alts};
const remote_item items_130[] = {{REMOTE_FORM_COMMAND, &cmd_129}};
const remote_param_type params_131_types[] = {{REMOTE_PT_INT, &int_90}, {REMOTE_PT_INT, &int_91}, {REMOTE_PT_INT, &int_92}, {REMOTE_PT_INT, &int_93}, {REMOTE_PT_INT, &int_94}, {REMOTE_PT_INT, &int_94}};
const remote_param_list params_131 = {0, 6, params_131_types};
const remote_alternative cmd_132_alts[] = {{47, 1, &params_131}};
const remote_command cmd_132 = {1, cmd_132_alts};
const remote_item items_133[] = {{REMOTE_FORM_COMMAND, &cmd_132}};
// The last of the four groups, ids 45 to 47 with the query at 48. A change to the shape of one
// group has to be repeated in the other three, since only ranges and keyword lists are shared
// between them.
const remote_entry node_134_entries[] = {
    {"A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", 1, items_127},
    {"S\xC5\xD4\xD5\xD0_N\xCF", 1, items_130},
    {"T\xC9\xCD\xC5", 1, items_133},
};
const remote_node node_134 = {3, node_134_entries};
const remote_alternative cmd_135_alts[] = {{48, 0, nullptr}};
const remote_command cmd_135 = {1, cmd_135_alts};
const remote_item items_136[] = {{REMOTE_FORM_NODE, &node_134}, {REMOTE_FORM_QUERY, &cmd_135}};
const remote_alternative cmd_137_alts[] = {{49, 0, nullptr}};
const remote_command cmd_137 = {1, cmd_137_alts};
// Query only, with id 49. The entry after it in node_200 differs in its final digit but offers
// both a command and a query, so the pair is not symmetrical.
const remote_item items_138[] = {{REMOTE_FORM_QUERY, &cmd_137}};
const remote_keyword_item kwl_139_items[] = {{"O\xD5\xD4", 63}, {"T\xD2\xC9\xC7\xC7\xC5\xD2_I\xCE", 64}, {"T\xD2\xC9\xC7\xC7\xC5\xD2_O\xD5\xD4", 65}};
const remote_keyword_list kwl_139 = {3, kwl_139_items};
const remote_param_type params_140_types[] = {{REMOTE_PT_KEYWORD, &kwl_139}};
const remote_param_list params_140 = {0, 1, params_140_types};
const remote_alternative cmd_141_alts[] = {{50, 1, &params_140}};
const remote_command cmd_141 = {1, cmd_141_alts};
const remote_alternative cmd_142_alts[] = {{51, 0, nullptr}};
const remote_command cmd_142 = {1, cmd_142_alts};
const remote_item items_143[] = {{REMOTE_FORM_COMMAND, &cmd_141}, {REMOTE_FORM_QUERY, &cmd_142}};
// The digit after the underscore is the only difference between the two keywords, so it is
// required and carries no bit 7. The codes are 54 and 55 and do not follow the digits 3 and 1.
const remote_keyword_item kwl_144_items[] = {{"O\xC3\xD4\xC1\xD6\xC5_3", 54}, {"O\xC3\xD4\xC1\xD6\xC5_1", 55}};
const remote_keyword_list kwl_144 = {2, kwl_144_items};
const remote_param_type params_145_types[] = {{REMOTE_PT_KEYWORD, &kwl_144}};
const remote_param_list params_145 = {0, 1, params_145_types};
const remote_alternative cmd_146_alts[] = {{52, 1, &params_145}};
const remote_command cmd_146 = {1, cmd_146_alts};
const remote_alternative cmd_147_alts[] = {{53, 0, nullptr}};
const remote_command cmd_147 = {1, cmd_147_alts};
const remote_item items_148[] = {{REMOTE_FORM_COMMAND, &cmd_146}, {REMOTE_FORM_QUERY, &cmd_147}};
// A and C have no optional part at all. The third keyword can be shortened to L, which is also the
// short spelling of code 19 in kwl_29; the lists keep the two apart.
const remote_keyword_item kwl_149_items[] = {{"A", 20}, {"C", 21}, {"L\xC9\xCE", 22}};
const remote_keyword_list kwl_149 = {3, kwl_149_items};
const remote_param_type params_150_types[] = {{REMOTE_PT_KEYWORD, &kwl_149}};
const remote_param_list params_150 = {0, 1, params_150_types};
const remote_alternative cmd_151_alts[] = {{54, 1, &params_150}};
const remote_command cmd_151 = {1, cmd_151_alts};
const remote_alternative cmd_152_alts[] = {{55, 0, nullptr}};
const remote_command cmd_152 = {1, cmd_152_alts};
const remote_item items_153[] = {{REMOTE_FORM_COMMAND, &cmd_151}, {REMOTE_FORM_QUERY, &cmd_152}};
const remote_keyword_item kwl_154_items[] = {{"O\xD0\xD4\xC9\xCD\xC9\xDA\xC5\xC4", 70}, {"F\xC9\xD8\xC5\xC4", 71}};
const remote_keyword_list kwl_154 = {2, kwl_154_items};
const remote_param_type params_155_types[] = {{REMOTE_PT_KEYWORD, &kwl_154}};
const remote_param_list params_155 = {0, 1, params_155_types};
const remote_alternative cmd_156_alts[] = {{56, 1, &params_155}};
const remote_command cmd_156 = {1, cmd_156_alts};
const remote_alternative cmd_157_alts[] = {{57, 0, nullptr}};
const remote_command cmd_157 = {1, cmd_157_alts};
const remote_item items_158[] = {{REMOTE_FORM_COMMAND, &cmd_156}, {REMOTE_FORM_QUERY, &cmd_157}};
// Codes 23 to 51 without gaps and in list order, so the code is 23 plus the position: F1K stands
// at position 17 and has code 40. Inserting a keyword in the middle would shift the codes after
// it, and kv5101_keyword_codes would have to change in step. No letter or digit is optional here,
// so these have to be given in full.
const remote_keyword_item kwl_159_items[] = {{"F20", 23}, {"F25", 24}, {"F31_5", 25}, {"F40", 26}, {"F50", 27}, {"F63", 28}, {"F80", 29}, {"F100", 30}, {"F125", 31}, {"F160", 32}, {"F200", 33}, {"F250", 34}, {"F315", 35}, {"F400", 36}, {"F500", 37}, {"F630", 38}, {"F800", 39}, {"F1K", 40}, {"F1K25", 41}, {"F1K6", 42}, {"F2K", 43}, {"F2K5", 44}, {"F3K15", 45}, {"F4K", 46}, {"F5K", 47}, {"F6K3", 48}, {"F8K", 49}, {"F10K", 50}, {"F12K5", 51}};
const remote_keyword_list kwl_159 = {29, kwl_159_items};
// Both parameters draw on the same list, and nothing here relates them to each other. F20 then
// F12K5 gives codes 23 and 51, and the reverse order fits the description just as well, so any
// ordering rule belongs to the code that handles id 58.
const remote_param_type params_160_types[] = {{REMOTE_PT_KEYWORD, &kwl_159}, {REMOTE_PT_KEYWORD, &kwl_159}};
const remote_param_list params_160 = {0, 2, params_160_types};
const remote_alternative cmd_161_alts[] = {{58, 1, &params_160}};
const remote_command cmd_161 = {1, cmd_161_alts};
const remote_alternative cmd_162_alts[] = {{59, 0, nullptr}};
const remote_command cmd_162 = {1, cmd_162_alts};
const remote_item items_163[] = {{REMOTE_FORM_COMMAND, &cmd_161}, {REMOTE_FORM_QUERY, &cmd_162}};
// One to 99; zero is outside the range.
const remote_int_range int_164 = {99, 1};
const remote_param_type params_165_types[] = {{REMOTE_PT_INT, &int_164}};
const remote_param_list params_165 = {0, 1, params_165_types};
const remote_alternative cmd_166_alts[] = {{60, 1, &params_165}};
const remote_command cmd_166 = {1, cmd_166_alts};
const remote_alternative cmd_167_alts[] = {{61, 0, nullptr}};
const remote_command cmd_167 = {1, cmd_167_alts};
const remote_item items_168[] = {{REMOTE_FORM_COMMAND, &cmd_166}, {REMOTE_FORM_QUERY, &cmd_167}};
// Code 62 comes before 61, another list whose order must not be taken for the code.
const remote_keyword_item kwl_169_items[] = {{"R\xC1\xCE\xC4\xCF\xCD", 62}, {"F\xD2\xCF\xCE\xD4\xC1\xCC", 61}};
const remote_keyword_list kwl_169 = {2, kwl_169_items};
const remote_param_type params_170_types[] = {{REMOTE_PT_KEYWORD, &kwl_169}};
const remote_param_list params_170 = {0, 1, params_170_types};
const remote_alternative cmd_171_alts[] = {{62, 1, &params_170}};
const remote_command cmd_171 = {1, cmd_171_alts};
const remote_alternative cmd_172_alts[] = {{63, 0, nullptr}};
const remote_command cmd_172 = {1, cmd_172_alts};
const remote_item items_173[] = {{REMOTE_FORM_COMMAND, &cmd_171}, {REMOTE_FORM_QUERY, &cmd_172}};
// Unlike int_86 this range starts at 0, so id 64 takes 0 to 4 while id 65, right after it, takes 1
// to 4. That is why the two commands do not share a range.
const remote_int_range int_174 = {4, 0};
const remote_param_type params_175_types[] = {{REMOTE_PT_INT, &int_174}};
const remote_param_list params_175 = {0, 1, params_175_types};
const remote_alternative cmd_176_alts[] = {{64, 1, &params_175}};
const remote_command cmd_176 = {1, cmd_176_alts};
const remote_item items_177[] = {{REMOTE_FORM_COMMAND, &cmd_176}};
const remote_param_type params_178_types[] = {{REMOTE_PT_INT, &int_86}};
const remote_param_list params_178 = {0, 1, params_178_types};
const remote_alternative cmd_179_alts[] = {{65, 1, &params_178}};
const remote_command cmd_179 = {1, cmd_179_alts};
const remote_item items_180[] = {{REMOTE_FORM_COMMAND, &cmd_179}};
// Codes 52 and 53 directly follow the F keywords of kwl_159. The first one also begins with F, but
// it belongs to another list and so to another parameter.
const remote_keyword_item kwl_181_items[] = {{"F\xC1\xD3\xD4", 52}, {"S\xCC\xCF\xD7", 53}};
const remote_keyword_list kwl_181 = {2, kwl_181_items};
const remote_param_type params_182_types[] = {{REMOTE_PT_KEYWORD, &kwl_181}};
const remote_param_list params_182 = {0, 1, params_182_types};
const remote_alternative cmd_183_alts[] = {{66, 1, &params_182}};
const remote_command cmd_183 = {1, cmd_183_alts};
const remote_alternative cmd_184_alts[] = {{67, 0, nullptr}};
const remote_command cmd_184 = {1, cmd_184_alts};
const remote_item items_185[] = {{REMOTE_FORM_COMMAND, &cmd_183}, {REMOTE_FORM_QUERY, &cmd_184}};
// Upper bound 60, one more than int_94, so the two cannot be merged.
const remote_int_range int_186 = {60, 0};
// Two integers, 0 to 60 and then 0 to 59. The pair 60 and 59 satisfies both ranges; a limit on the
// two taken together would have to be applied by the handler of id 68.
const remote_param_type params_187_types[] = {{REMOTE_PT_INT, &int_186}, {REMOTE_PT_INT, &int_94}};
const remote_param_list params_187 = {0, 2, params_187_types};
const remote_alternative cmd_188_alts[] = {{68, 1, &params_187}};
const remote_command cmd_188 = {1, cmd_188_alts};
const remote_alternative cmd_189_alts[] = {{69, 0, nullptr}};
const remote_command cmd_189 = {1, cmd_189_alts};
const remote_item items_190[] = {{REMOTE_FORM_COMMAND, &cmd_188}, {REMOTE_FORM_QUERY, &cmd_189}};
// The shared T_ is required, so the keywords are told apart by the digits alone: T_0_25 is code
// 72, T_0_50 is 73 and T_1 is 74.
const remote_keyword_item kwl_191_items[] = {{"T_0_25", 72}, {"T_0_50", 73}, {"T_1", 74}};
const remote_keyword_list kwl_191 = {3, kwl_191_items};
const remote_param_type params_192_types[] = {{REMOTE_PT_KEYWORD, &kwl_191}};
const remote_param_list params_192 = {0, 1, params_192_types};
const remote_alternative cmd_193_alts[] = {{70, 1, &params_192}};
const remote_command cmd_193 = {1, cmd_193_alts};
const remote_alternative cmd_194_alts[] = {{71, 0, nullptr}};
const remote_command cmd_194 = {1, cmd_194_alts};
const remote_item items_195[] = {{REMOTE_FORM_COMMAND, &cmd_193}, {REMOTE_FORM_QUERY, &cmd_194}};
// Reuses kwl_77 from id 31, so ON arrives as code 59 here too. The command id, not the keyword
// code, tells the two settings apart.
const remote_param_type params_196_types[] = {{REMOTE_PT_KEYWORD, &kwl_77}};
const remote_param_list params_196 = {0, 1, params_196_types};
const remote_alternative cmd_197_alts[] = {{72, 1, &params_196}};
const remote_command cmd_197 = {1, cmd_197_alts};
const remote_alternative cmd_198_alts[] = {{73, 0, nullptr}};
const remote_command cmd_198 = {1, cmd_198_alts};
const remote_item items_199[] = {{REMOTE_FORM_COMMAND, &cmd_197}, {REMOTE_FORM_QUERY, &cmd_198}};
// Covers ids 31 to 73, the largest branch. The second field is the number of items: 2 for a
// command or a node paired with a query, 1 where only one form exists, as for ids 49, 64 and 65.
// The entries near the end show how short spellings are kept apart: T_W, TI and TO, and likewise
// R_F beside a plain R.
const remote_entry node_200_entries[] = {
    {"A\xD5\xD4\xCF_S\xC1\xD6\xC5", 2, items_81},
    {"A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_1", 2, items_100},
    {"A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_2", 2, items_112},
    {"A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_3", 2, items_124},
    {"A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_4", 2, items_136},
    {"A\xD5\xD8_1", 1, items_138},
    {"A\xD5\xD8_2", 2, items_143},
    {"B\xC1\xCE\xC4\xD7\xC9\xC4\xD4\xC8", 2, items_148},
    {"B\xD2\xCF\xC1\xC4\xC2\xC1\xCE\xC4_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", 2, items_153},
    {"D\xD7\xC5\xCC\xCC_T\xC9\xCD\xC5", 2, items_158},
    {"L\xC9\xCD\xC9\xD4\xD3", 2, items_163},
    {"N\xCF_O\xC6_S\xC3\xC1\xCE\xD3", 2, items_168},
    {"R\xC1\xCE\xC4\xCF\xCD_F\xD2\xCF\xCE\xD4\xC1\xCC", 2, items_173},
    {"R\xC5\xC3\xC1\xCC\xCC", 1, items_177},
    {"SA\xD6\xC5", 1, items_180},
    {"T\xC9\xCD\xC5_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", 2, items_185},
    {"TI\xCD\xC5", 2, items_190},
    {"TO\xCC\xC5\xD2\xC1\xCE\xC3\xC5", 2, items_195},
    {"W\xC9\xCE\xC4_S\xC3\xD2\xC5\xC5\xCE", 2, items_199},
};
const remote_node node_200 = {19, node_200_entries};
// The root entry for this branch has this node as its sole item, so the keyword alone has no
// command or query form; a second keyword has to follow.
const remote_item items_201[] = {{REMOTE_FORM_NODE, &node_200}};
const remote_alternative cmd_202_alts[] = {{74, 0, nullptr}};
const remote_command cmd_202 = {1, cmd_202_alts};
const remote_item items_203[] = {{REMOTE_FORM_QUERY, &cmd_202}};
// The same six ranges as in the four groups above, in the same order. Here the command has a query
// beside it in items_207, ids 75 and 76.
const remote_param_type params_204_types[] = {{REMOTE_PT_INT, &int_90}, {REMOTE_PT_INT, &int_91}, {REMOTE_PT_INT, &int_92}, {REMOTE_PT_INT, &int_93}, {REMOTE_PT_INT, &int_94}, {REMOTE_PT_INT, &int_94}};
const remote_param_list params_204 = {0, 6, params_204_types};
const remote_alternative cmd_205_alts[] = {{75, 1, &params_204}};
const remote_command cmd_205 = {1, cmd_205_alts};
const remote_alternative cmd_206_alts[] = {{76, 0, nullptr}};
const remote_command cmd_206 = {1, cmd_206_alts};
const remote_item items_207[] = {{REMOTE_FORM_COMMAND, &cmd_205}, {REMOTE_FORM_QUERY, &cmd_206}};
// A node with a single entry. The level is still needed, because both of its paths, path_75 and
// path_76, consist of two keywords.
const remote_entry node_208_entries[] = {
    {"T\xC9\xCD\xC5", 2, items_207},
};
const remote_node node_208 = {1, node_208_entries};
const remote_item items_209[] = {{REMOTE_FORM_NODE, &node_208}};
const remote_alternative cmd_210_alts[] = {{77, 0, nullptr}};
const remote_command cmd_210 = {1, cmd_210_alts};
const remote_item items_211[] = {{REMOTE_FORM_QUERY, &cmd_210}};
const remote_alternative cmd_212_alts[] = {{78, 0, nullptr}};
const remote_command cmd_212 = {1, cmd_212_alts};
const remote_item items_213[] = {{REMOTE_FORM_QUERY, &cmd_212}};
const remote_alternative cmd_214_alts[] = {{79, 0, nullptr}};
const remote_command cmd_214 = {1, cmd_214_alts};
const remote_item items_215[] = {{REMOTE_FORM_QUERY, &cmd_214}};
const remote_alternative cmd_216_alts[] = {{80, 0, nullptr}};
const remote_command cmd_216 = {1, cmd_216_alts};
const remote_item items_217[] = {{REMOTE_FORM_QUERY, &cmd_216}};
// Same three keywords as node_7 but ids 78 to 80, which are the last ones. A new command appended
// after these would start at 81 and needs the bound of kv5101_header_paths raised.
const remote_entry node_218_entries[] = {
    {"LE\xD1", 1, items_213},
    {"LMA\xD8", 1, items_215},
    {"LMI\xCE", 1, items_217},
};
const remote_node node_218 = {3, node_218_entries};
const remote_item items_219[] = {{REMOTE_FORM_NODE, &node_218}};
// The root, where the first keyword of a header is looked up. Required letters grow only where
// siblings share a beginning: PA and PAU, RA and RE, SE, ST and SY. Walking the entries from top
// to bottom, depth first, meets the ids 0 to 80 in rising order, so inserting a command anywhere
// but at the end renumbers everything behind it.
const remote_entry node_220_entries[] = {
    {"A\xD6\xC5\xD2\xC1\xC7\xC5", 1, items_8},
    {"C\xCF\xCE\xD4\xC9\xCE\xD5\xC5", 1, items_10},
    {"E\xD2\xD2\xCF\xD2", 1, items_12},
    {"F\xC9\xCC\xC5", 1, items_28},
    {"H\xC5\xC1\xC4\xC5\xD2", 2, items_33},
    {"I\xC4\xC5\xCE\xD4\xC9\xC6\xD9", 1, items_35},
    {"K\xC5\xD9", 1, items_41},
    {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", 1, items_67},
    {"PAU\xD3\xC5", 1, items_69},
    {"RA\xCE\xC7\xC5", 2, items_74},
    {"RE\xD3\xC5\xD4", 1, items_76},
    {"SE\xD4\xD5\xD0", 1, items_201},
    {"ST\xC1\xD4\xD5\xD3", 1, items_203},
    {"SY\xD3\xD4\xC5\xCD", 1, items_209},
    {"V\xC5\xD2\xD3\xC9\xCF\xCE", 1, items_211},
    {"W\xCF\xD2\xCB\xC9\xCE\xC7", 1, items_219},
};
const remote_node node_220 = {16, node_220_entries};
}  // namespace

// A const object at namespace scope has internal linkage in C++. This declaration gives the name
// external linkage, so that other translation units can link to it; without it the definition
// below would be private.
extern const remote_node kv5101_remote_tree;
// Copies only the count and the pointer, not the tree. Both nodes share node_220_entries, and
// everything else stays hidden in the unnamed namespace, reachable only through this root.
const remote_node kv5101_remote_tree = node_220;

// Declared without a bound to obtain external linkage; the definition that follows supplies the
// size.
extern const char* const kv5101_keyword_codes[];
// Turns a keyword code back into its spelling: element 40 is F1K, element 59 is ON. The spellings
// still carry bit 7 on optional letters, so they need masking before they are printed as plain
// text. One spelling stands at both 17 and 60, so searching here by text does not give a unique
// code. Codes 56, 57, 58, 68 and 69 occur in none of the keyword lists above, but they hold their
// places so that later indexes stay right. Too few initializers would leave null pointers at the
// end.
const char* const kv5101_keyword_codes[75] = {
    "ON\xCF\xC6\xC6", "CA\xCC\xC9\xC2\xD2\xC1\xD4\xC5", "SY\xD3\xD4\xC5\xCD", "DA\xD4\xC1", "RA\xCE\xC7\xC5", "SE\xD4\xD5\xD0",
    "UP", "DO\xD7\xCE", "LE\xC6\xD4", "RI\xC7\xC8\xD4", "R\xC5\xD3\xC5\xD4_S\xD4\xC1\xD2\xD4", "P\xC1\xD5\xD3\xC5_C\xCF\xCE\xD4",
    "ME\xC1\xD3\xD5\xD2\xC5", "S\xCF\xC6\xD4_L\xC5\xC6\xD4", "S\xCF\xC6\xD4_R\xC9\xC7\xC8\xD4", "LI\xC7\xC8\xD4", "M\xC1\xD3\xD4\xC5\xD2_R\xC5\xD3\xC5\xD4", "OF\xC6",
    "S\xC8\xCF\xD2\xD4", "L\xCF\xCE\xC7", "A", "C", "L\xC9\xCE", "F20",
    "F25", "F31_5", "F40", "F50", "F63", "F80",
    "F100", "F125", "F160", "F200", "F250", "F315",
    "F400", "F500", "F630", "F800", "F1K", "F1K25",
    "F1K6", "F2K", "F2K5", "F3K15", "F4K", "F5K",
    "F6K3", "F8K", "F10K", "F12K5", "F\xC1\xD3\xD4", "S\xCC\xCF\xD7",
    "O\xC3\xD4\xC1\xD6\xC5_3", "O\xC3\xD4\xC1\xD6\xC5_1", "M\xC5\xC1\xD3\xD5\xD2\xC9\xCE\xC7", "P\xC1\xD5\xD3\xC5\xC4", "F\xD5\xCE\xC3\xD4\xC9\xCF\xCE_N\xCF\xD4_I\xCD\xD0\xCC\xC5\xCD\xC5\xCE\xD4\xC5\xC4", "ON",
    "OF\xC6", "F\xD2\xCF\xCE\xD4\xC1\xCC", "R\xC1\xCE\xC4\xCF\xCD", "O\xD5\xD4", "T\xD2\xC9\xC7\xC7\xC5\xD2_I\xCE", "T\xD2\xC9\xC7\xC7\xC5\xD2_O\xD5\xD4",
    "N\xCF\xCE\xC5", "C\xD5\xD2\xD2\xC5\xCE\xD4_K\xD6", "F\xC9\xCC\xC5_O\xCB", "F\xC9\xCC\xC5_F\xC1\xC9\xCC", "O\xD0\xD4\xC9\xCD\xC9\xDA\xC5\xC4", "F\xC9\xD8\xC5\xC4",
    "T_0_25", "T_0_50", "T_1",
};

namespace {
// Each path lists the keywords of one header from the root downwards and ends with nullptr, since
// the lengths differ and no count is stored. The number in the name is the command id. The
// spellings repeat those in the tree as separate literals, so a renamed keyword has to be changed
// in both places.
const char* const path_0[] = {"A\xD6\xC5\xD2\xC1\xC7\xC5", "LE\xD1", nullptr};
const char* const path_1[] = {"A\xD6\xC5\xD2\xC1\xC7\xC5", "LMA\xD8", nullptr};
const char* const path_2[] = {"A\xD6\xC5\xD2\xC1\xC7\xC5", "LMI\xCE", nullptr};
const char* const path_3[] = {"C\xCF\xCE\xD4\xC9\xCE\xD5\xC5", nullptr};
const char* const path_4[] = {"E\xD2\xD2\xCF\xD2", nullptr};
const char* const path_5[] = {"F\xC9\xCC\xC5", "C\xCF\xD0\xD9", nullptr};
const char* const path_6[] = {"F\xC9\xCC\xC5", "DE\xCC\xC5\xD4\xC5", nullptr};
const char* const path_7[] = {"F\xC9\xCC\xC5", "DI\xD2\xC5\xC3\xD4\xCF\xD2\xD9", nullptr};
const char* const path_8[] = {"F\xC9\xCC\xC5", "S\xD0\xC1\xC3\xC5", nullptr};
const char* const path_9[] = {"F\xC9\xCC\xC5", "SA\xD6\xC5", nullptr};
// Has the same first keyword as path_10, letter for letter. The path gives the header only;
// whether the id is a command or a query, here 11 for the query, has to come from the tree.
const char* const path_10[] = {"H\xC5\xC1\xC4\xC5\xD2", nullptr};
const char* const path_11[] = {"H\xC5\xC1\xC4\xC5\xD2", nullptr};
const char* const path_12[] = {"I\xC4\xC5\xCE\xD4\xC9\xC6\xD9", nullptr};
const char* const path_13[] = {"K\xC5\xD9", nullptr};
// Repeats path_13 because the integer and keyword alternatives of cmd_40 have separate ids.
// Dropping the duplicate would shift every later path by one against its id.
const char* const path_14[] = {"K\xC5\xD9", nullptr};
const char* const path_15[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "EL\xC1\xD0\xD3\xC5\xC4", nullptr};
const char* const path_16[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "I\xCE\xD3\xD4", nullptr};
const char* const path_17[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LE\xD1", nullptr};
const char* const path_18[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LMA\xD8", nullptr};
const char* const path_19[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LMI\xCE", nullptr};
const char* const path_20[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "LP", nullptr};
const char* const path_21[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "O\xD6\xC5\xD2\xCC\xCF\xC1\xC4", nullptr};
const char* const path_22[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "S\xC3\xC1\xCE_N\xD5\xCD\xC2\xC5\xD2", nullptr};
const char* const path_23[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "S\xD4\xC1\xD2\xD4_D\xC1\xD4\xC5", nullptr};
const char* const path_24[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "S\xD4\xC1\xD2\xD4_T\xC9\xCD\xC5", nullptr};
const char* const path_25[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "T\xC9\xCD\xC5_L\xC5\xC6\xD4", nullptr};
const char* const path_26[] = {"PA\xD2\xC1\xCD\xC5\xD4\xC5\xD2", "U\xCE\xC4\xC5\xD2\xD2\xC1\xCE\xC7\xC5", nullptr};
const char* const path_27[] = {"PAU\xD3\xC5", nullptr};
const char* const path_28[] = {"RA\xCE\xC7\xC5", nullptr};
const char* const path_29[] = {"RA\xCE\xC7\xC5", nullptr};
const char* const path_30[] = {"RE\xD3\xC5\xD4", nullptr};
const char* const path_31[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xC1\xD6\xC5", nullptr};
const char* const path_32[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xC1\xD6\xC5", nullptr};
// The first of the three-keyword paths, the deepest level in the tree. A buffer for an assembled
// header has to allow for three keywords and whatever separates them.
const char* const path_33[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_1", "A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", nullptr};
const char* const path_34[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_1", "S\xC5\xD4\xD5\xD0_N\xCF", nullptr};
const char* const path_35[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_1", "T\xC9\xCD\xC5", nullptr};
// Stops one level above its three predecessors, because id 36 is the query on the header itself
// and not on one of its parts.
const char* const path_36[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_1", nullptr};
const char* const path_37[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_2", "A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", nullptr};
const char* const path_38[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_2", "S\xC5\xD4\xD5\xD0_N\xCF", nullptr};
const char* const path_39[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_2", "T\xC9\xCD\xC5", nullptr};
const char* const path_40[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_2", nullptr};
const char* const path_41[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_3", "A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", nullptr};
const char* const path_42[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_3", "S\xC5\xD4\xD5\xD0_N\xCF", nullptr};
const char* const path_43[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_3", "T\xC9\xCD\xC5", nullptr};
const char* const path_44[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_3", nullptr};
const char* const path_45[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_4", "A\xD0\xD0\xCC\xC9\xC3\xC1\xD4\xC9\xCF\xCE", nullptr};
const char* const path_46[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_4", "S\xC5\xD4\xD5\xD0_N\xCF", nullptr};
const char* const path_47[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_4", "T\xC9\xCD\xC5", nullptr};
const char* const path_48[] = {"SE\xD4\xD5\xD0", "A\xD5\xD4\xCF_S\xD4\xC1\xD2\xD4_4", nullptr};
const char* const path_49[] = {"SE\xD4\xD5\xD0", "A\xD5\xD8_1", nullptr};
const char* const path_50[] = {"SE\xD4\xD5\xD0", "A\xD5\xD8_2", nullptr};
const char* const path_51[] = {"SE\xD4\xD5\xD0", "A\xD5\xD8_2", nullptr};
const char* const path_52[] = {"SE\xD4\xD5\xD0", "B\xC1\xCE\xC4\xD7\xC9\xC4\xD4\xC8", nullptr};
const char* const path_53[] = {"SE\xD4\xD5\xD0", "B\xC1\xCE\xC4\xD7\xC9\xC4\xD4\xC8", nullptr};
const char* const path_54[] = {"SE\xD4\xD5\xD0", "B\xD2\xCF\xC1\xC4\xC2\xC1\xCE\xC4_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", nullptr};
const char* const path_55[] = {"SE\xD4\xD5\xD0", "B\xD2\xCF\xC1\xC4\xC2\xC1\xCE\xC4_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", nullptr};
const char* const path_56[] = {"SE\xD4\xD5\xD0", "D\xD7\xC5\xCC\xCC_T\xC9\xCD\xC5", nullptr};
const char* const path_57[] = {"SE\xD4\xD5\xD0", "D\xD7\xC5\xCC\xCC_T\xC9\xCD\xC5", nullptr};
const char* const path_58[] = {"SE\xD4\xD5\xD0", "L\xC9\xCD\xC9\xD4\xD3", nullptr};
const char* const path_59[] = {"SE\xD4\xD5\xD0", "L\xC9\xCD\xC9\xD4\xD3", nullptr};
const char* const path_60[] = {"SE\xD4\xD5\xD0", "N\xCF_O\xC6_S\xC3\xC1\xCE\xD3", nullptr};
const char* const path_61[] = {"SE\xD4\xD5\xD0", "N\xCF_O\xC6_S\xC3\xC1\xCE\xD3", nullptr};
const char* const path_62[] = {"SE\xD4\xD5\xD0", "R\xC1\xCE\xC4\xCF\xCD_F\xD2\xCF\xCE\xD4\xC1\xCC", nullptr};
const char* const path_63[] = {"SE\xD4\xD5\xD0", "R\xC1\xCE\xC4\xCF\xCD_F\xD2\xCF\xCE\xD4\xC1\xCC", nullptr};
const char* const path_64[] = {"SE\xD4\xD5\xD0", "R\xC5\xC3\xC1\xCC\xCC", nullptr};
const char* const path_65[] = {"SE\xD4\xD5\xD0", "SA\xD6\xC5", nullptr};
const char* const path_66[] = {"SE\xD4\xD5\xD0", "T\xC9\xCD\xC5_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", nullptr};
const char* const path_67[] = {"SE\xD4\xD5\xD0", "T\xC9\xCD\xC5_W\xC5\xC9\xC7\xC8\xD4\xC9\xCE\xC7", nullptr};
const char* const path_68[] = {"SE\xD4\xD5\xD0", "TI\xCD\xC5", nullptr};
const char* const path_69[] = {"SE\xD4\xD5\xD0", "TI\xCD\xC5", nullptr};
const char* const path_70[] = {"SE\xD4\xD5\xD0", "TO\xCC\xC5\xD2\xC1\xCE\xC3\xC5", nullptr};
const char* const path_71[] = {"SE\xD4\xD5\xD0", "TO\xCC\xC5\xD2\xC1\xCE\xC3\xC5", nullptr};
const char* const path_72[] = {"SE\xD4\xD5\xD0", "W\xC9\xCE\xC4_S\xC3\xD2\xC5\xC5\xCE", nullptr};
const char* const path_73[] = {"SE\xD4\xD5\xD0", "W\xC9\xCE\xC4_S\xC3\xD2\xC5\xC5\xCE", nullptr};
const char* const path_74[] = {"ST\xC1\xD4\xD5\xD3", nullptr};
// Paths 75 and 76 are the command and query forms of one header, in the same order as the items in
// items_207.
const char* const path_75[] = {"SY\xD3\xD4\xC5\xCD", "T\xC9\xCD\xC5", nullptr};
const char* const path_76[] = {"SY\xD3\xD4\xC5\xCD", "T\xC9\xCD\xC5", nullptr};
const char* const path_77[] = {"V\xC5\xD2\xD3\xC9\xCF\xCE", nullptr};
const char* const path_78[] = {"W\xCF\xD2\xCB\xC9\xCE\xC7", "LE\xD1", nullptr};
const char* const path_79[] = {"W\xCF\xD2\xCB\xC9\xCE\xC7", "LMA\xD8", nullptr};
const char* const path_80[] = {"W\xCF\xD2\xCB\xC9\xCE\xC7", "LMI\xCE", nullptr};
}  // namespace

// Gives the table external linkage, while the path arrays it points to remain local to this
// translation unit.
extern const char* const* const kv5101_header_paths[];
// Indexed by the id stored in an alternative: id 35 selects path_35, whose three keywords lead to
// cmd_96. The order has to follow the ids exactly, because an element carries no id of its own and
// a swap would go unnoticed by the compiler. The bound of 81 covers ids 0 to 80; an extra
// initializer is a compile error, whereas a missing one leaves a null pointer in the last place.
const char* const* const kv5101_header_paths[81] = {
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
    path_80,
};
