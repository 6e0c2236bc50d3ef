// What the Basic SLM program prints: the shared kinds by its state variables, and the report of one
// data file with this program's form of the sections.
#include "apps/basic/rule_names.h"
#include "apps/slm/print_slm.h"
#include "remote/print.h"

extern const print_build kv5104_print;

namespace {

constexpr slm_print_form form = {0, 1};   // no level distribution; one time weighting with the bandwidth

void file_sections() { slm_print_file(form); }

}  // namespace

// The current measurement is the live one (this program keeps no data file 000); what the setup of the
// printed measurement cannot give prints "N.A.".
const print_build kv5104_print = {slm_print_kinds<kv5104::names>, 4, file_sections, 0, 1};
