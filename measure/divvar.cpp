/*
 * Holds the shared display state; the initialisers follow the struct's field order.
 */
#include "measure/divvar.h"

div_var_record DivVar = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
