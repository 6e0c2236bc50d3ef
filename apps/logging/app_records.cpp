// The application records of the Logging program, its own first (cp1252 names).
#include "runtime/apptable.h"

// One record per application, with its name in five languages; the Logging record comes first,
// ahead of the three others. Accented letters are written as hex escapes, and a new name must not
// put a hex digit straight after such an escape.
const app_record kv5102_app_records[APP_SLOTS] = {
    {APP_LOGGING, "M02", "KT4471", "KV5102", {"1", "0", "2"},
     {"Logging", "Enregistrements", "Protokollierung", "SLM di monitoraggio", "Registro de Datos"}},
    {APP_BASIC_SLM, "M04", "KT4471", "KV5104", {"0", "7", "6"},
     {"Basic SLM", "Sonom\xE8tre de base", "Basis SPM", "SLM di base", "Son\xF3metro B\xE1sico"}},
    {APP_ENHANCED_SLM, "M03", "KT4471", "KV5103", {"0", "3", "0"},
     {"Enhanced SLM", "Sonom\xE8tre \xE9tendu", "Erweiterter SPM", "SLM avanzato", "Son\xF3metro Extendido"}},
    {APP_FREQUENCY_ANALYSIS, "M01", "KT4471", "KV5101", {"0", "5", "0"},
     {"Frequency Analysis", "Analyse fr\xE9quence", "Frequenzanalyse", "Analisi in frequenz", "An\xE1lisis Frecuencia"}},
};
