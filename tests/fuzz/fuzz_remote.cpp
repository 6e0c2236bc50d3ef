// The four remote tasks on a fake port with files on an in-memory RAM disk: the input is what a
// controller writes, one write ending after each NUL byte. Afterwards a line that closes any string and
// message must bring the lexer back to the start of a unit, and IDENTIFY? must be answered.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "measure/datafile.h"
#include "remote/remote_input.h"
#include "support/memdisk.h"
#include "support_remote.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    remote_test_reset_instrument();
    remote_test_drain_keys = true;
    memdisk_mount_formatted();
    datafile_scan();
    std::vector<std::string> writes;
    std::string w;
    for (size_t i = 0; i < size; ++i) {
        w.push_back(static_cast<char>(data[i]));
        if (data[i] == 0) {
            writes.push_back(w);
            w.clear();
        }
    }
    if (!w.empty()) writes.push_back(w);
    // From any lexer state: a line feed, a closing double quote, a line feed, a closing single quote
    // and two line feeds end every string and message.
    writes.push_back("\n\"\n'\n\n");
    writes.push_back("IDENTIFY?\n");
    std::vector<std::string> out = remote_test_script(writes);
    const std::string answer = "\"KT4471\"\n";
    const std::string& last = out.back();
    if (out.size() != writes.size() || last.size() < answer.size() ||
        last.compare(last.size() - answer.size(), answer.size(), answer) != 0) {
        std::fprintf(stderr, "IDENTIFY? not answered: [%s]\n", last.c_str());
        std::abort();
    }
    if (remote_lex_state() != 0) {
        std::fprintf(stderr, "lexer left in state %u\n", remote_lex_state());
        std::abort();
    }
    return 0;
}
