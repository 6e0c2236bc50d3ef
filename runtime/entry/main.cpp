// The program entry: the command line, the host shell's start-up record, then the firmware's main.
#include <clocale>
#include <cstdio>

#include "runtime/build.h"
#include "runtime/host/host.h"
#include "runtime/startup.h"

const build_data* the_program_build();

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C");
    static host_options opt;   // outlives main's frame: the program ends on a task's stack
    int rc = host_parse_options(argc, argv, opt);
    if (rc == 1) return 0;
    if (rc != 0) return rc;
    if (!host_complete_options(opt)) return 2;
    host_set_options(opt);
    host_clock_set_mode(opt.clock);
    program_build_set(the_program_build());
    host_shell_init();
    firmware_main();
}
