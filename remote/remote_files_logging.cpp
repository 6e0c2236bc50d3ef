// The FILE commands' pattern parameter and the delete command of every set; the Logging program's FILE
// commands with its reply keywords, and the files-changed event after a delete or save.
#include "measure/log.h"
#include "measure/measure.h"
#include "remote/remote_files.h"
#include "remote/remote_reply.h"
#include "runtime/mailbox.h"

namespace {

constexpr remote_file_keywords keywords = {93, 94};   // File_Ok, File_Fail

// The pattern parameter: the tree allows 12 characters, the buffer takes a whole token.
struct pattern_text {
    char text[REMOTE_TOKEN_DATA + 1];
};
pattern_text read_pattern(remote_token_list* cmd);

pattern_text read_pattern(remote_token_list* cmd)
{
    pattern_text p{};
    remote_param_string(cmd, p.text);
    return p;
}

}  // namespace

void rlog_file_copy(uint8_t code, remote_token_list* cmd) { remote_file_copy_begin(code, read_pattern(cmd).text); }

void remote_file_delete_command(uint8_t code, remote_token_list* cmd, remote_file_keywords kw)
{
    remote_file_delete(code, read_pattern(cmd).text, kw);
    post_event_key(EV_REMOTE_CHANGED);
}

void rlog_file_delete(uint8_t code, remote_token_list* cmd) { remote_file_delete_command(code, cmd, keywords); }

void rlog_file_directory(uint8_t code, remote_token_list* cmd) { remote_file_directory(code, read_pattern(cmd).text); }

void rlog_file_space(uint8_t code, remote_token_list*) { remote_file_space(code); }

void rlog_file_save(uint8_t code, remote_token_list*)
{
    // The save waits for the log file to close, which only the end of the measurement does: while one
    // runs that would hold the executor until somebody stops it at the keypad. Nothing is kept then.
    if (measure_is_stopped() == 0 && log_file_open) {
        reply_begin(code);
        reply_set_keyword(1, keywords.fail);
        reply_send();
        return;
    }
    remote_file_save(code, keywords);
}
