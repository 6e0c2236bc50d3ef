// Prints a build's compiled rule base one rule a line, in rule-position order:
//   position|command|equal-codes|assignment codes|action numbers
// A second block names the commands that share it, joined by +; lists are comma-separated; a not-code
// (none in any build) would show in the condition field as !code.
// Usage: rules_dump KV5101|KV5102|KV5103|KV5104
#include <cstdio>
#include <cstring>
#include <string>

#include "runtime/build.h"
#include "ui/rules.h"

namespace {

// The build data of a program name, or null.
const build_data* build_named(const char* name);
// The command (or the +-joined commands of a second block) of a block.
std::string block_commands(const rule_base_info& b, uint16_t block);
std::string joined(const uint16_t* codes, int n, const char* prefix = "");

const build_data* build_named(const char* name)
{
    for (const build_data* b : {&kv5101_build, &kv5102_build, &kv5103_build, &kv5104_build})
        if (std::strcmp(b->program, name) == 0) return b;
    return nullptr;
}

std::string block_commands(const rule_base_info& b, uint16_t block)
{
    if (block < b.command_count) return std::to_string(block);
    std::string s;
    for (uint16_t c = 0; c < b.command_count; ++c) {
        if (rules_second_block_of(b, c) != block - b.command_count) continue;
        if (!s.empty()) s += '+';
        s += std::to_string(c);
    }
    return s;
}

std::string joined(const uint16_t* codes, int n, const char* prefix)
{
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i > 0) s += ',';
        s += prefix + std::to_string(codes[i]);
    }
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: rules_dump KV5101|KV5102|KV5103|KV5104\n");
        return 2;
    }
    const build_data* build = build_named(argv[1]);
    if (build == nullptr) {
        std::fprintf(stderr, "rules_dump: no program %s\n", argv[1]);
        return 2;
    }
    if (build->rule_base == nullptr) {
        std::fprintf(stderr, "rules_dump: %s has no rule base yet\n", argv[1]);
        return 1;
    }
    const rule_base_info& b = *build->rule_base;
    uint16_t blocks = static_cast<uint16_t>(b.command_count + b.second_block_count);
    uint16_t block = 0;
    for (uint16_t pos = 0; pos < b.rule_count; ++pos) {
        while (block < blocks && rules_block_first(b, static_cast<uint16_t>(block + 1)) <= pos) ++block;
        rule_decoded r = rules_decode(b, pos);
        std::string cond = joined(r.not_codes(), r.not_count, "!");
        if (r.not_count > 0 && r.equal_count > 0) cond += ',';
        cond += joined(r.equal_codes(), r.equal_count);
        std::printf("%u|%s|%s|%s|%s\n", static_cast<unsigned>(pos), block_commands(b, block).c_str(), cond.c_str(),
                    joined(r.assign_codes(), r.assign_count).c_str(), joined(r.actions(), r.action_count).c_str());
    }
    return 0;
}
