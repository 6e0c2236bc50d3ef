/*
 * Defines the one global DivVar record, which has static storage duration.
 */
#include "ui/divvar.h"

div_var_record DivVar;
