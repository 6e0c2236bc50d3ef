// Thousands of random file operations against an in-memory model of the file system: contents,
// results, listings and free space must agree throughout, restarts keep everything that was closed,
// and the checker finds the image clean at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <random>

#include "runtime/fs.h"
#include "support_fs.h"

namespace {

// A file's index below this bound is also its place in the listing, so the model must choose the
// same slot as the file system for every create.
constexpr int SLOTS = 2048;

struct model_file {
    std::string name;        // as spelt at the create or the last rename ("NAME.EXT")
    std::string data;        // the live content
    // Equals data.size() for a file with no open handle; while one is open it lags behind the
    // writes, and stat and the listing are expected to show the lagging value.
    uint32_t entry_size;     // what the directory entry says (updated by close)
};

struct model_handle {
    int slot;                // directory slot of the file
    uint16_t mode;
    // Never passes the end of the data: a file has at most one handle, seeks stop at the size, and
    // writes extend the data first.
    uint32_t position;
};

// The directory slot by slot (empty optional: never used; a deleted slot keeps a marker).
struct model {
    std::vector<std::optional<model_file>> slots = std::vector<std::optional<model_file>>(SLOTS);
    std::vector<bool> deleted = std::vector<bool>(SLOTS, false);
    std::array<std::optional<model_handle>, FS_MAX_OPEN> handles;

    static std::string key(const std::string& n)
    {
        // The cast to unsigned char matters for the 0xE9 bytes in one of the names, since toupper
        // is undefined for negative values other than EOF.
        std::string k = n;
        for (char& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return k;
    }
    int find(const std::string& name) const
    {
        // At most one slot can match, because open creates only after a failed lookup and rename
        // refuses a name held by another slot.
        for (int i = 0; i < SLOTS; ++i)
            if (slots[i] && key(slots[i]->name) == key(name)) return i;
        return -1;
    }
    int open_on(int slot) const
    {
        for (int h = 0; h < FS_MAX_OPEN; ++h)
            if (handles[h] && handles[h]->slot == slot) return h;
        return -1;
    }
    uint32_t used_sectors() const
    {
        // Counts live data rather than entry_size, as written sectors are taken before the close.
        // Sizes round up: 0 bytes need 0 sectors, 256 need 1 and 257 need 2.
        uint32_t n = 0;
        for (const auto& f : slots)
            if (f) n += static_cast<uint32_t>((f->data.size() + 255) / 256);
        return n;
    }
};

// The pool is small so that random operations keep meeting files that exist or are open. It also
// bounds the live files at 14, far below SLOTS.
const char* const names[] = {"A", "b.txt", "LOG.001", "data1.dat", "x.y", "LONGNAME.EXT", "n1", "n2",
                             "SETUP_1.LOG", "MEASPAR.LOG", "000.LOG", "001.LOG", "\xE9t\xE9", "Z.Z"};

class FsModel : public ::testing::Test {
protected:
    fst_windir wd;
};

TEST_F(FsModel, RandomOperationsAgreeWithTheModel)
{
    ASSERT_EQ(fs_mount(nullptr, false), 0);
    model m;
    // With a fixed seed and plain modulo picks, the step number in a failure message can be
    // reproduced. Adding or removing a single draw changes every later step, and with it the
    // totals tested at the end.
    std::mt19937 rng(4471);
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // Flips the case of about half the letters, so lookups must ignore case while the listing must
    // still return the exact spelling of the create or rename.
    auto random_case = [&](std::string n) {
        for (char& c : n)
            if (pick(2)) c = static_cast<char>(std::isupper(static_cast<unsigned char>(c)) ? std::tolower(c) : std::toupper(c));
        return n;
    };
    auto random_name = [&]() { return random_case(names[pick(static_cast<int>(std::size(names)))]); };
    // Repeated values only raise the odds of a mode: 0x83 is drawn three times in fourteen.
    const uint16_t modes[] = {0x81, 0xA1, 0x92, 0x93, 0x83, 0x82, 0x86, 0x87, 0xC2, 0xB3, 0x83, 0x86, 0x87, 0x83};
    int checks = 0, writes_done = 0;
    uint32_t peak_sectors = 0;

    for (int step = 0; step < 10000; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // The bounds below are cumulative percentages: opens get 18, writes 22, and the full
        // restart 1, which is about 100 restarts in 10000 steps.
        int op = pick(100);
        if (op < 18) {   // open
            std::string n = random_name();
            uint16_t mode = modes[pick(static_cast<int>(std::size(modes)))];
            fs_handle got = fst_open(n.c_str(), mode);
            // The file system must hand out the lowest free handle, so the model predicts the
            // exact number and not just success.
            int free_h = -1;
            for (int h = 0; h < FS_MAX_OPEN && free_h < 0; ++h)
                if (!m.handles[h]) free_h = h;
            int slot = m.find(n);
            int want = free_h;
            // A full handle table is tested first, so such an open neither creates nor truncates
            // anything in the model.
            if (free_h < 0) {
                want = -1;
            } else if (slot < 0) {
                if ((mode & FS_MUST_EXIST) || !(mode & FS_WRITE)) {
                    want = -1;
                } else {
                    // The lowest empty slot is taken, including one freed by a remove. The search
                    // needs no bound because the name pool runs out long before the slots do.
                    int s = 0;
                    while (m.slots[s]) ++s;
                    m.slots[s] = model_file{n, "", 0};
                    m.deleted[s] = false;
                    slot = s;
                }
            } else if (m.open_on(slot) >= 0 || ((mode & FS_EXCLUSIVE) && (mode & FS_WRITE))) {
                // An existing file is refused when it is already open in whatever mode, or when
                // exclusive and write are asked for together. This comes before the truncation, so
                // a refused open leaves the content alone.
                want = -1;
            } else if (mode & FS_TRUNCATE) {
                // Truncation shows at once, in the entry as well as the data, without waiting for
                // a write or the close.
                m.slots[slot]->data.clear();
                m.slots[slot]->entry_size = 0;
            }
            ASSERT_EQ(got == FS_INVALID_HANDLE ? -1 : got, want) << "open " << n << " mode " << mode;
            // Append only sets the starting position. A later seek can move back, and writes then
            // overwrite from there.
            if (want >= 0)
                m.handles[want] = model_handle{slot, mode, (mode & FS_APPEND) ? static_cast<uint32_t>(m.slots[slot]->data.size()) : 0};
        } else if (op < 40) {   // write
            // The extra value FS_MAX_OPEN is one past the last handle and must be refused.
            int h = pick(FS_MAX_OPEN + 1);
            // One write in four may reach 5999 bytes and span many sectors. A length of 0 is
            // possible too and must return 0 on a writable handle, not -1.
            size_t n = static_cast<size_t>(pick(4) == 0 ? pick(6000) : pick(300));
            std::string d(n, '\0');
            for (char& c : d) c = static_cast<char>(rng());
            int got = fst_write(static_cast<fs_handle>(h), d);
            int want = -1;
            if (h < FS_MAX_OPEN && m.handles[h] && (m.handles[h]->mode & FS_WRITE)) {
                model_handle& mh = *m.handles[h];
                std::string& data = m.slots[mh.slot]->data;
                // Grows the data only when the write passes its end. With 10 bytes and position 4,
                // writing 3 keeps the size at 10, while writing 10 makes it 14.
                if (data.size() < mh.position + n) data.resize(mh.position + n);
                data.replace(mh.position, n, d);
                mh.position += static_cast<uint32_t>(n);
                want = static_cast<int>(n);
            }
            ASSERT_EQ(got, want) << "write " << h;
            if (want > 0) ++writes_done;
        } else if (op < 58) {   // read
            int h = pick(FS_MAX_OPEN + 1);
            int n = pick(700);
            int got_n = 0;
            std::string got = fst_read(static_cast<fs_handle>(h), n, &got_n);
            if (h < FS_MAX_OPEN && m.handles[h] && (m.handles[h]->mode & FS_READ)) {
                model_handle& mh = *m.handles[h];
                const std::string& data = m.slots[mh.slot]->data;
                // A read is cut short at the end: with 1000 bytes and position 900, asking for 300
                // gives 100. At the end itself the result is 0; -1 is kept for a handle that is
                // not open for reading.
                std::string want = data.substr(std::min<size_t>(mh.position, data.size()), static_cast<size_t>(n));
                mh.position += static_cast<uint32_t>(want.size());
                ASSERT_EQ(got_n, static_cast<int>(want.size()));
                ASSERT_EQ(got, want);
            } else {
                ASSERT_EQ(got_n, -1);
            }
        } else if (op < 68) {   // seek
            int h = pick(FS_MAX_OPEN);
            uint8_t origin = static_cast<uint8_t>(pick(3));
            int32_t off = pick(3000) - 1000;
            int32_t got = fst_seek(static_cast<fs_handle>(h), off, origin);
            int32_t want = -1;
            if (m.handles[h]) {
                model_handle& mh = *m.handles[h];
                int64_t size = static_cast<int64_t>(m.slots[mh.slot]->data.size());
                // The third origin counts back from the end, so size 500 and offset 200 give 300,
                // and a negative offset is refused. In the relative case the sum is unsigned:
                // position 100 with offset -300 wraps to 4294967096, which the upper bound then
                // rejects.
                int64_t to = origin == FS_SEEK_CUR ? mh.position + off : origin == FS_SEEK_SET ? off : size - off;
                // The size itself is a valid target. A refused seek leaves the position where it
                // was.
                if (to >= 0 && to <= size) {
                    mh.position = static_cast<uint32_t>(to);
                    want = static_cast<int32_t>(to);
                }
            }
            ASSERT_EQ(got, want);
        } else if (op < 80) {   // close
            int h = pick(FS_MAX_OPEN);
            int got = fst_close(static_cast<fs_handle>(h));
            int want = -1;
            if (m.handles[h]) {
                model_file& f = *m.slots[m.handles[h]->slot];
                // Close is where the entry catches up with the live length.
                f.entry_size = static_cast<uint32_t>(f.data.size());
                m.handles[h].reset();
                want = 0;
            }
            ASSERT_EQ(got, want);
        } else if (op < 86) {   // rename
            std::string from = random_name(), to = random_name();
            int got = fst_rename(from.c_str(), to.c_str());
            int s = m.find(from);
            int other = m.find(to);
            int want = -1;
            // A closed file may be renamed to its own name, which covers a change of case alone; a
            // name held by another slot is refused. The file keeps its slot, so its place in the
            // listing does not move.
            if (s >= 0 && m.open_on(s) < 0 && (other < 0 || other == s)) {
                m.slots[s]->name = to;
                want = 0;
            }
            ASSERT_EQ(got, want) << from << " -> " << to;
        } else if (op < 92) {   // remove
            std::string n = random_name();
            int got = fst_remove(n.c_str());
            int s = m.find(n);
            int want = -1;
            // An open file cannot be removed.
            if (s >= 0 && m.open_on(s) < 0) {
                m.slots[s].reset();
                m.deleted[s] = true;
                want = 0;
            }
            ASSERT_EQ(got, want) << "remove " << n;
        } else if (op < 96) {   // stat and listing
            std::vector<std::pair<std::string, uint32_t>> want;
            for (const auto& f : m.slots)
                if (f) want.emplace_back(f->name, f->entry_size);
            // Compares order, spelling and entry sizes together, so a file created in the wrong
            // slot fails here even if its content is right.
            ASSERT_EQ(fst_list(), want);
            std::string n = random_name();
            fs_stat_info st{};
            int s = m.find(n);
            ASSERT_EQ(fst_stat(n.c_str(), &st), s >= 0 ? 0 : -1);
            if (s >= 0) {
                ASSERT_EQ(st.size, m.slots[s]->entry_size);
            }
        } else if (op < 99) {   // free space
            // The data sectors run from 321 to 8191, which makes 7871. Sectors of files still open
            // count as used.
            ASSERT_EQ(fst_disk_info().free_sectors, 7871 - m.used_sectors());
            peak_sectors = std::max(peak_sectors, m.used_sectors());
        } else {   // close everything, restart and check
            for (int h = 0; h < FS_MAX_OPEN; ++h)
                if (m.handles[h]) {
                    // Closing everything first brings each entry size level with its data, so the
                    // checker and the restarted file system see a settled image.
                    ASSERT_EQ(fst_close(static_cast<fs_handle>(h)), 0);
                    m.slots[m.handles[h]->slot]->entry_size = static_cast<uint32_t>(m.slots[m.handles[h]->slot]->data.size());
                    m.handles[h].reset();
                }
            fst_check_result c = fst_diskcheck(wd.image());
            ASSERT_EQ(c.status, 0) << c.output;
            ++checks;
            int calls = -1;
            ASSERT_EQ(fst_remount(&calls), 0);
            // A restart must mount the existing image without a single format call.
            ASSERT_EQ(calls, 0);
        }
    }

    for (int h = 0; h < FS_MAX_OPEN; ++h)
        if (m.handles[h]) {
            // Entry sizes are not updated here, since the remaining checks use only the live data.
            ASSERT_EQ(fst_close(static_cast<fs_handle>(h)), 0);
            m.handles[h].reset();
        }
    // Remounting before the comparison makes the contents come from what the closes left in the
    // image.
    ASSERT_EQ(fst_remount(), 0);
    size_t total_bytes = 0;
    for (const auto& f : m.slots)
        if (f) {
            EXPECT_EQ(fst_slurp(f->name.c_str()), f->data) << f->name;
            total_bytes += f->data.size();
        }
    EXPECT_GT(peak_sectors, 150u) << "chains must reach past sector 384, into the next FAT sector";
    EXPECT_EQ(fst_disk_info().free_sectors, 7871 - m.used_sectors());
    fst_check_result c = fst_diskcheck(wd.image());
    EXPECT_EQ(c.status, 0) << c.output;
    // These minimums guard against a run that passes because hardly anything happened.
    EXPECT_GT(checks, 20);
    EXPECT_GT(writes_done, 300);
}

}  // namespace
