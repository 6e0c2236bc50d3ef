// The window backend on SDL2: the display window, which shows the frame buffer stretched over its
// whole client area, and the keypad window, a picture of the instrument front whose keys can be
// clicked, with a small copy of the display. PC keys stand for the hard keys in both.
//
// Both windows are painted in software from back buffers of our own, so the stretch is the same
// nearest-pixel mapping everywhere: destination pixel d of n shows source pixel d x 128 / n.
#include <SDL.h>
#include <SDL_syswm.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/host/host.h"
#include "runtime/host/host_text.h"
#include "runtime/host/host_ini.h"
#include "runtime/host/host_internal.h"
#include "runtime/host/keypad_picture.h"

namespace {

constexpr int DISPLAY_W = 128, DISPLAY_H = 64;
constexpr int DISPLAY_CLIENT_W = 3 * DISPLAY_W, DISPLAY_CLIENT_H = 3 * DISPLAY_H;
constexpr uint32_t PIXEL_DARK = 0x000000, PIXEL_LIGHT = 0xFFFFFF;
// The platform's fixed system font cell and scroll-bar width, for the smallest display window.
constexpr int SYSTEM_CHAR_W = 8, SYSTEM_CHAR_H = 16, SCROLL_BAR = 17;

const char display_title[] = "4471 Display";
const char keypad_title[] = "4471 Hardkeys";
// Broken into short lines: a message box does not wrap, and it must fit on the screen.
const char disclaimer_text[] =
    "This program simulates the Type 4471 integrating sound level meter on a PC.\n"
    "It is not a measuring instrument: the levels it shows come from test-data files,\n"
    "and its results must not be used for any real measurement.\n\n"
    "A right click on a key of the keypad picture shows its PC short-cut.";

SDL_Window* display_win;
SDL_Window* keypad_win;
bool sdl_up;
std::vector<uint32_t> keypad_front;    // the keypad picture, loaded once
std::vector<uint32_t> keypad_screen;   // what the keypad window shows
std::vector<uint32_t> key_pictures[KEYPAD_KEYS + 1][2];   // by code, released / pressed
const uint8_t* painted_frame;          // the frame buffer last painted
int16_t pressed_key = -1;              // key the left button went down on
int16_t hover_key = -1;                // key under the mouse at the last move
int rs232_setting;                     // read from WIN.INI and kept; nothing uses it
int display_fd = -1;                   // the X server connection the idle wait can watch; -1: none

void present(SDL_Window* w, const uint32_t* pixels, int pw, int ph)
{
    SDL_Surface* s = SDL_GetWindowSurface(w);
    if (s == nullptr) return;
    const int cw = s->w < pw ? s->w : pw, ch = s->h < ph ? s->h : ph;
    SDL_ConvertPixels(cw, ch, SDL_PIXELFORMAT_RGB888, pixels, pw * 4, s->format->format, s->pixels, s->pitch);
    SDL_UpdateWindowSurface(w);
}

// Stretches the frame buffer (1 = dark) into a w x h rectangle of a pixel buffer.
void stretch_frame(const uint8_t* frame, uint32_t* dest, int stride, int x0, int y0, int w, int h)
{
    for (int dy = 0; dy < h; ++dy) {
        const int sy = dy * DISPLAY_H / h;
        uint32_t* row = dest + static_cast<size_t>(y0 + dy) * stride + x0;
        for (int dx = 0; dx < w; ++dx) {
            const int sx = dx * DISPLAY_W / w;
            row[dx] = (frame[sy * 16 + sx / 8] >> (7 - sx % 8)) & 1 ? PIXEL_DARK : PIXEL_LIGHT;
        }
    }
}

void paint_display_window(const uint8_t* frame)
{
    int w = 0, h = 0;
    SDL_GetWindowSize(display_win, &w, &h);
    if (w <= 0 || h <= 0) return;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    stretch_frame(frame, pixels.data(), w, 0, 0, w, h);
    present(display_win, pixels.data(), w, h);
}

void paint_keypad_display(const uint8_t* frame)
{
    stretch_frame(frame, keypad_screen.data(), KEYPAD_WIDTH, KEYPAD_DISPLAY_X, KEYPAD_HEIGHT - KEYPAD_DISPLAY_FROM_BOTTOM,
                  KEYPAD_DISPLAY_W, KEYPAD_DISPLAY_H);
    present(keypad_win, keypad_screen.data(), KEYPAD_WIDTH, KEYPAD_HEIGHT);
}

// host_draw_bitmap: a picture copied unscaled to x, y of the keypad client area.
void draw_bitmap(const std::vector<uint32_t>& bits, int bw, int bh, int x, int y)
{
    if (bits.empty()) return;
    for (int r = 0; r < bh && y + r < KEYPAD_HEIGHT; ++r)
        for (int c = 0; c < bw && x + c < KEYPAD_WIDTH; ++c)
            keypad_screen[static_cast<size_t>(y + r) * KEYPAD_WIDTH + x + c] = bits[static_cast<size_t>(r) * bw + c];
}

void draw_picture() { keypad_screen = keypad_front; }

// host_draw_key: the pressed key's pressed or released picture at its position.
void draw_key(bool pressed)
{
    const keypad_key* k = keypad_key_of(pressed_key);
    if (k == nullptr) return;
    draw_bitmap(key_pictures[k->code][pressed ? 1 : 0], KEY_PICTURE_SIZE, KEY_PICTURE_SIZE, k->px, k->py);
    present(keypad_win, keypad_screen.data(), KEYPAD_WIDTH, KEYPAD_HEIGHT);
}

// The short-cut help and the notice box never stop the instrument: they are shown one after the other
// by a thread of their own, which the kernel's thread never waits for. The box has its own connection
// to the display (the library shows it from a child process); without a parent window it is placed
// centred on the screen, so it lies within it. A box still open when the program ends goes with it.
struct box_request { uint32_t flags; std::string caption, text; };
constexpr size_t BOX_QUEUE_MAX = 4;            // boxes asked for while others wait beyond this are dropped
// Never destroyed: the thread may still wait on them while the program ends.
struct box_state {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<box_request> queue;
    bool thread_started = false;
};
box_state& boxes = *new box_state;

void box_thread()
{
    for (;;) {
        box_request r;
        {
            std::unique_lock<std::mutex> lock(boxes.mutex);
            boxes.wake.wait(lock, [] { return !boxes.queue.empty(); });
            r = boxes.queue.front();
        }
        if (SDL_ShowSimpleMessageBox(r.flags, r.caption.c_str(), r.text.c_str(), nullptr) != 0)
            std::fprintf(stderr, "%s: cannot show the box %s: %s\n", host_program_name(), r.caption.c_str(), SDL_GetError());
        std::lock_guard<std::mutex> lock(boxes.mutex);
        boxes.queue.pop_front();
    }
}

// Like every message box of the program, the text goes to stderr as well (these texts are ASCII).
void show_box(uint32_t flags, const char* caption, const char* text)
{
    std::fprintf(stderr, "%s: %s\n", caption, text);
    std::fflush(stderr);
    std::lock_guard<std::mutex> lock(boxes.mutex);
    if (boxes.queue.size() >= BOX_QUEUE_MAX) return;
    if (!boxes.thread_started) {
        // The process that shows a box ends when the box thread does, that is with the program.
        pthread_atfork(nullptr, nullptr, [] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        std::thread(box_thread).detach();
        boxes.thread_started = true;
    }
    boxes.queue.push_back({flags, caption, text});
    boxes.wake.notify_one();
}

void show_disclaimer(int x, int y)
{
    if (x >= 199 && x <= 250 && y >= 8 && y <= 22) show_box(SDL_MESSAGEBOX_INFORMATION, "Disclaimer", disclaimer_text);
}

void show_shortcut_help(int x, int y)
{
    const keypad_key* k = keypad_key_of(keypad_hit_test(x, y));
    if (k != nullptr) {
        std::string text = std::string("The PC keyboard short-cut key for the <") + k->name + ">-key on the 4471-keyboard is <" + k->pc_key + ">";
        show_box(SDL_MESSAGEBOX_INFORMATION, "Short-cut key", text.c_str());
    }
    show_disclaimer(x, y);
}

// The PC keys that are no characters.
void key_down(const SDL_Keysym& k)
{
    switch (k.sym) {
    case SDLK_LEFT: host_push_key(9); return;
    case SDLK_UP: host_push_key(7); return;
    case SDLK_RIGHT: host_push_key(10); return;
    case SDLK_DOWN: host_push_key(8); return;
    case SDLK_F1: host_push_key(14); return;
    case SDLK_F2: host_push_key(15); return;
    case SDLK_F4: host_push_key(4); return;
    case SDLK_F5: host_push_key(5); return;
    case SDLK_F6: host_push_key(3); return;
    case SDLK_F9: host_push_key(96); return;
    case SDLK_F12: host_push_key(1); return;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: host_set_shift(true); return;
    // Characters the text input does not report: the control characters.
    case SDLK_RETURN:
    case SDLK_KP_ENTER: host_push_key(13); return;
    case SDLK_TAB: host_push_key(9); return;
    case SDLK_BACKSPACE: host_push_key(8); return;
    case SDLK_ESCAPE: host_push_key(27); return;
    default: break;
    }
    if ((k.mod & KMOD_CTRL) != 0 && k.sym >= SDLK_a && k.sym <= SDLK_z) host_push_key(k.sym - SDLK_a + 1);
}

// A character typed: c, l, m, p, r and s in either case are their hard keys, any other character its
// cp1252 code.
void character(uint32_t cp)
{
    int code = host_unicode_to_cp1252(cp);
    if (code < 0) return;
    switch (code) {
    case 'c': case 'C': host_push_key(2); break;
    case 'l': case 'L': host_push_key(16); break;
    case 'm': case 'M': host_push_key(13); break;
    case 'p': case 'P': host_push_key(12); break;
    case 'r': case 'R': host_push_key(11); break;
    case 's': case 'S': host_push_key(6); break;
    default: host_push_key(code); break;
    }
}

void text_input(const char* utf8)
{
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p != 0) {
        uint32_t cp = *p;
        int extra = cp >= 0xF0 ? 3 : cp >= 0xE0 ? 2 : cp >= 0xC0 ? 1 : 0;
        if (extra > 0) cp &= 0x3Fu >> extra;
        ++p;
        for (; extra > 0 && (*p & 0xC0) == 0x80; --extra) cp = (cp << 6) | (*p++ & 0x3Fu);
        character(cp);
    }
}

void left_button_down(int x, int y)
{
    pressed_key = keypad_hit_test(x, y);
    if (pressed_key != -1) {
        draw_key(true);
        SDL_CaptureMouse(SDL_TRUE);
    }
    show_disclaimer(x, y);
}

void mouse_move(int x, int y)
{
    const int16_t under = keypad_hit_test(x, y);
    if (under != hover_key && under == pressed_key) draw_key(true);
    if (pressed_key != under && hover_key == -1) draw_key(false);
    hover_key = under;
}

void left_button_up(int x, int y)
{
    if (pressed_key != -1) {
        if (keypad_hit_test(x, y) == pressed_key) host_push_key(pressed_key);
        draw_key(false);
    }
    SDL_CaptureMouse(SDL_FALSE);
    pressed_key = -1;
}

void window_event(const SDL_WindowEvent& e)
{
    const bool on_display = display_win != nullptr && e.windowID == SDL_GetWindowID(display_win);
    switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
        host_push_key(1);   // Power twice: the power-down screen's immediate shutdown
        host_push_key(1);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (!on_display) draw_picture();
        host_blit_display(nullptr);
        if (!on_display) present(keypad_win, keypad_screen.data(), KEYPAD_WIDTH, KEYPAD_HEIGHT);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (on_display) host_blit_display(nullptr);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        host_set_shift(false);   // a Shift released in another window never reaches us
        break;
    default: break;
    }
}

bool event_on_keypad(uint32_t window_id) { return keypad_win != nullptr && window_id == SDL_GetWindowID(keypad_win); }

// The outer size of a window of the given client size, by the frame the platform puts around it.
void outer_size(SDL_Window* w, int cw, int ch, int& ow, int& oh)
{
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(w, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    ow = cw + left + right;
    oh = ch + top + bottom;
}

// WIN.INI positions are limited as unsigned 16-bit numbers, so a negative one goes to the far edge.
int limit_position(int v, int screen, int window)
{
    const auto limit = static_cast<uint16_t>(screen - window);
    return static_cast<uint16_t>(v) > limit ? static_cast<int16_t>(limit) : static_cast<int16_t>(static_cast<uint16_t>(v));
}

void show(SDL_Window* w, bool maximised, bool minimised)
{
    SDL_ShowWindow(w);
    if (minimised)
        SDL_MinimizeWindow(w);
    else if (maximised)
        SDL_MaximizeWindow(w);
}

SDL_Surface* icon_surface()
{
    static uint32_t pixels[KEYPAD_ICON_SIZE * KEYPAD_ICON_SIZE];
    keypad_draw_icon(pixels);
    return SDL_CreateRGBSurfaceWithFormatFrom(pixels, KEYPAD_ICON_SIZE, KEYPAD_ICON_SIZE, 32, KEYPAD_ICON_SIZE * 4,
                                              SDL_PIXELFORMAT_RGB888);
}


}  // namespace

bool host_windows_open()
{
    // Our own handlers serve SIGINT and SIGTERM; closing a window must not end the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s: no windows (%s); use --headless and the control channel\n", host_program_name(), SDL_GetError());
        return false;
    }
    sdl_up = true;
    SDL_Rect screen{0, 0, 640, 480};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) SDL_GetDisplayBounds(0, &screen);
    const std::string ini = host_windir_path("WIN.INI");
    SDL_Surface* icon = icon_surface();

    display_win = SDL_CreateWindow(display_title, 0, 0, DISPLAY_CLIENT_W, DISPLAY_CLIENT_H, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (display_win == nullptr) {
        std::fprintf(stderr, "%s: cannot create the display window: %s\n", host_program_name(), SDL_GetError());
        SDL_Quit();
        sdl_up = false;
        return false;
    }
    int def_w, def_h;
    outer_size(display_win, DISPLAY_CLIENT_W, DISPLAY_CLIENT_H, def_w, def_h);
    const int x = limit_position(ini_get_int(ini, "CRTWINPOS", "CRTWINPOS_X", 261), screen.w, def_w);
    const int y = limit_position(ini_get_int(ini, "CRTWINPOS", "CRTWINPOS_Y", 0), screen.h, def_h);
    const int w = ini_get_int(ini, "CRTWINPOS", "CRTWINWIDTH", def_w);
    const int h = ini_get_int(ini, "CRTWINPOS", "CRTWINHEIGHT", def_h);
    const bool d_max = ini_get_int(ini, "CRTWINPOS", "CRTWIN_MAX", 0) != 0;
    const bool d_min = ini_get_int(ini, "CRTWINPOS", "CRTWIN_MIN", 0) != 0;
    rs232_setting = ini_get_int(ini, "KVWINRS232", "RS232", 0);
    int min_w, min_h;
    outer_size(display_win, 16 * SYSTEM_CHAR_W + SCROLL_BAR, 4 * SYSTEM_CHAR_H + SCROLL_BAR, min_w, min_h);
    SDL_SetWindowMinimumSize(display_win, 16 * SYSTEM_CHAR_W + SCROLL_BAR, 4 * SYSTEM_CHAR_H + SCROLL_BAR);
    SDL_SetWindowMaximumSize(display_win, screen.w, screen.h);
    const int client_w = w - (def_w - DISPLAY_CLIENT_W), client_h = h - (def_h - DISPLAY_CLIENT_H);
    SDL_SetWindowSize(display_win, client_w < 1 ? 1 : client_w, client_h < 1 ? 1 : client_h);
    SDL_SetWindowPosition(display_win, screen.x + x, screen.y + y);
    if (icon != nullptr) SDL_SetWindowIcon(display_win, icon);
    show(display_win, d_max, d_min);

    // The keypad window has the display window's frame; it is created where WIN.INI puts it.
    int kw, kh;
    outer_size(display_win, KEYPAD_WIDTH, KEYPAD_HEIGHT, kw, kh);
    const int kx = limit_position(ini_get_int(ini, "HKWINPOS", "HKWINPOS_X", 0), screen.w, kw);
    const int ky = limit_position(ini_get_int(ini, "HKWINPOS", "HKWINPOS_Y", 0), screen.h, kh);
    const bool k_max = ini_get_int(ini, "HKWINPOS", "HKWIN_MAX", 0) != 0;
    const bool k_min = ini_get_int(ini, "HKWINPOS", "HKWIN_MIN", 0) != 0;
    keypad_win = SDL_CreateWindow(keypad_title, screen.x + kx, screen.y + ky, KEYPAD_WIDTH, KEYPAD_HEIGHT, SDL_WINDOW_HIDDEN);
    if (keypad_win != nullptr) {
        keypad_front.assign(static_cast<size_t>(KEYPAD_WIDTH) * KEYPAD_HEIGHT, 0);
        keypad_draw_picture(keypad_front.data());
        for (const keypad_key& k : keypad_keys)
            for (int p = 0; p < 2; ++p) {
                key_pictures[k.code][p].assign(KEY_PICTURE_SIZE * KEY_PICTURE_SIZE, 0);
                keypad_draw_key_picture(k.code, p == 1, key_pictures[k.code][p].data());
            }
        draw_picture();
        if (icon != nullptr) SDL_SetWindowIcon(keypad_win, icon);
        show(keypad_win, k_max, k_min);
        present(keypad_win, keypad_screen.data(), KEYPAD_WIDTH, KEYPAD_HEIGHT);
    }
    if (icon != nullptr) SDL_FreeSurface(icon);
    SDL_StartTextInput();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(display_win, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
        display_fd = ConnectionNumber(info.info.x11.display);
    return true;
}

int host_windows_wait_fd() { return display_win != nullptr ? display_fd : -1; }

bool host_windows_pending()
{
    // Events the display library has already read from its connection never wake a wait on it.
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

bool host_windows_active() { return display_win != nullptr; }

void host_windows_paint(const uint8_t* frame)
{
    painted_frame = frame;
    if (display_win != nullptr) paint_display_window(frame);
    if (keypad_win != nullptr) paint_keypad_display(frame);
}

void host_windows_pump()
{
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
        case SDL_WINDOWEVENT: window_event(e.window); break;
        case SDL_KEYDOWN: key_down(e.key.keysym); break;
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_LSHIFT || e.key.keysym.sym == SDLK_RSHIFT) host_set_shift((SDL_GetModState() & KMOD_SHIFT) != 0);
            break;
        case SDL_TEXTINPUT: text_input(e.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
            if (!event_on_keypad(e.button.windowID)) break;
            if (e.button.button == SDL_BUTTON_LEFT) left_button_down(e.button.x, e.button.y);
            if (e.button.button == SDL_BUTTON_RIGHT) show_shortcut_help(e.button.x, e.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (event_on_keypad(e.motion.windowID)) mouse_move(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event_on_keypad(e.button.windowID) && e.button.button == SDL_BUTTON_LEFT) left_button_up(e.button.x, e.button.y);
            break;
        default: break;   // SDL_QUIT among them: only the close of a window (Power twice) ends the program
        }
    }
}

void host_windows_minimise()
{
    if (display_win != nullptr) SDL_MinimizeWindow(display_win);
    if (keypad_win != nullptr) SDL_MinimizeWindow(keypad_win);
}

void host_windows_close()
{
    if (keypad_win != nullptr) SDL_DestroyWindow(keypad_win);
    if (display_win != nullptr) SDL_DestroyWindow(display_win);
    keypad_win = display_win = nullptr;
    display_fd = -1;
    if (sdl_up) SDL_Quit();
    sdl_up = false;
}

bool host_windows_message_box(const char* caption, const char* text)
{
    if (display_win == nullptr) return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, host_cp1252_to_utf8(caption).c_str(), host_cp1252_to_utf8(text).c_str(), display_win) == 0;
}
