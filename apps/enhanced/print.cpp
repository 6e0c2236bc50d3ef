// What the Enhanced SLM program prints: the shared kinds by its state variables, and the report of one
// data file with this program's form of the sections.
#include "apps/enhanced/rule_names.h"
#include "apps/slm/print_slm.h"
#include "remote/print.h"

extern const print_build kv5103_print;

namespace {

constexpr slm_print_form form = {1, 0};   // the level distribution; every time weighting

void file_sections() { slm_print_file(form); }

}  // namespace

// The current measurement is the live one (this program keeps no data file 000); what the setup of the
// printed measurement cannot give prints "N.A.".
const print_build kv5103_print = {slm_print_kinds<kv5103::names>, 4, file_sections, 0, 1};
