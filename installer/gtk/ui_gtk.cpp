// The installer's windows in GTK 3: message boxes, the language, options, wizard and finish
// dialogs as modal dialogs; the background, the copy dialog and the status box as windows of their
// own that are painted from the toolkit-free geometry. Waits keep the windows painted.
#include "installer/gtk/ui_gtk.h"

#include <gtk/gtk.h>

#include <chrono>
#include <deque>
#include <string>
#include <thread>

#include "installer/ansi.h"
#include "installer/context.h"
#include "installer/dos.h"
#include "installer/geometry.h"
#include "installer/messages.h"

namespace {

constexpr const char* kCaption = "Tamlund Setup";
constexpr int kSideX = 15, kSideY = 15, kSideW = 148, kSideH = 264;

// GTK and Pango take UTF-8, while the script's texts and the message table are ANSI, so such text
// passes through here on its way to a widget. Literals already written in UTF-8, such as the
// language names, must not, or they would be converted twice.
std::string utf8(std::string_view ansi) { return ansi_to_utf8(ansi); }

// Lets the toolkit draw and handle what is pending, without blocking.
void pump() {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

void set_rgb(cairo_t* cr, inst_rgb c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

// Cairo wants a width and a height; as right and bottom are exclusive, plain differences give
// them. dx and dy move a picture's own coordinates to its place in the window.
void fill(cairo_t* cr, const inst_fill& f, int dx = 0, int dy = 0) {
    set_rgb(cr, f.colour);
    cairo_rectangle(cr, f.rect.left + dx, f.rect.top + dy, f.rect.right - f.rect.left, f.rect.bottom - f.rect.top);
    cairo_fill(cr);
}

void draw_picture(cairo_t* cr, const inst_placed_picture& p) {
    auto fills = picture_fills(p.picture);
    // The clip holds the fills to the placed size and would also cut whatever is drawn later, so
    // the saved state is restored at the end.
    cairo_save(cr);
    cairo_rectangle(cr, p.x, p.y, p.w, p.h);
    cairo_clip(cr);
    // A picture combined with AND keeps dark what is below: only its dark parts are drawn.
    for (const auto& f : fills) {
        // ANDing with white leaves a pixel as it was, so skipping the white field has the same
        // effect: the logo's bars stand directly on the background.
        if (p.raster == inst_raster::and_ && f.colour == inst_rgb{255, 255, 255}) continue;
        fill(cr, f, p.x, p.y);
    }
    cairo_restore(cr);
}

void draw_paint(cairo_t* cr, const inst_paint& paint) {
    for (const auto& f : paint.fills) fill(cr, f);
    for (const auto& p : paint.pictures) draw_picture(cr, p);
}

void draw_text(cairo_t* cr, const std::string& text, double x, double y, double width, bool centre = false) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_layout_set_text(layout, text.c_str(), -1);
    // Pango counts in units of 1/PANGO_SCALE pixel. The width must be set for the ellipsis and the
    // centring to work; a path too long for it loses its middle and keeps its drive and file name.
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_MIDDLE);
    if (centre) pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

// The picture's number travels inside the user-data pointer itself, so there is nothing to
// allocate or free. Returning FALSE lets the drawing go on to other handlers.
gboolean draw_side(GtkWidget*, cairo_t* cr, gpointer picture) {
    draw_picture(cr, {static_cast<inst_picture>(GPOINTER_TO_INT(picture)), 0, 0, kSideW, kSideH});
    return FALSE;
}

GtkWidget* side_picture(inst_picture p) {
    GtkWidget* area = gtk_drawing_area_new();
    gtk_widget_set_size_request(area, kSideW, kSideH);
    gtk_widget_set_margin_start(area, kSideX);
    gtk_widget_set_margin_top(area, kSideY);
    g_signal_connect(area, "draw", G_CALLBACK(draw_side), GINT_TO_POINTER(static_cast<int>(p)));
    return area;
}

// Builds a dialog that is not yet shown. The caller fills it, runs it with gtk_dialog_run, which
// makes it modal for that time, reads its widgets and only then destroys it.
GtkWidget* modal(const char* role) {
    GtkWidget* d = gtk_dialog_new();
    gtk_window_set_title(GTK_WINDOW(d), kCaption);
    gtk_window_set_role(GTK_WINDOW(d), role);
    gtk_window_set_position(GTK_WINDOW(d), GTK_WIN_POS_CENTER);
    gtk_window_set_resizable(GTK_WINDOW(d), FALSE);
    return d;
}

GtkWidget* content(GtkWidget* dialog) { return gtk_dialog_get_content_area(GTK_DIALOG(dialog)); }

GtkWidget* label(const std::string& text) {
    GtkWidget* l = gtk_label_new(text.c_str());
    gtk_label_set_line_wrap(GTK_LABEL(l), TRUE);
    gtk_label_set_max_width_chars(GTK_LABEL(l), 50);
    gtk_label_set_xalign(GTK_LABEL(l), 0);
    return l;
}

// A window of its own, without a parent and named for window managers and tests.
GtkWidget* plain_window(const char* role, int w, int h) {
    GtkWidget* win = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(win), kCaption);
    gtk_window_set_role(GTK_WINDOW(win), role);
    // The instance name tells the windows of one caption apart (tools that drive the installer).
    const std::string instance = std::string("kiplin-") + role;
    // gtk_window_set_wmclass is deprecated in GTK 3, hence the guards, which silence the warning
    // for this one call.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_window_set_wmclass(GTK_WINDOW(win), instance.c_str(), "Kiplin");
    G_GNUC_END_IGNORE_DEPRECATIONS
    gtk_window_set_position(GTK_WINDOW(win), GTK_WIN_POS_CENTER);
    gtk_window_set_default_size(GTK_WINDOW(win), w, h);
    gtk_window_set_resizable(GTK_WINDOW(win), FALSE);
    gtk_window_set_deletable(GTK_WINDOW(win), FALSE);
    // Returning TRUE keeps GTK from destroying the window by default, which would leave the
    // pointers that gtk_ui holds dangling.
    g_signal_connect(win, "delete-event", G_CALLBACK(gtk_true), nullptr);   // not closed by the user
    return win;
}

struct copy_texts_by_language {
    const char *from, *to, *next, *cancel, *back;
};
// draw_copy picks the row by the number of the inst_lang value, so the rows must stay in that
// enum's order, which is not the order of the names in language(). The texts are ANSI and are
// converted when drawn. Literals are split after an escape where the next letter is a hex digit:
// unsplit, \xFC followed by "ck" would take the c into the number.
constexpr copy_texts_by_language kCopyTexts[] = {
    {"Now copying from", "To", "Next >", "Cancel", "< Back"},
    {"Kopiere jetzt von", "nach", "Fortsetzen >", "Abbrechen", "< Zur\xFC" "ck"},
    {"Copie des fichiers en cours, de", "vers", "Suivant >", "Annuler", "< Pr\xE9" "c\xE9" "dent"},
    {"Ahora copiando de", "A", "Seguir >", "Cancelar", "< Volver"},
    {"Adesso copia da ", "A", "Avanti >", "Annulla", "< Indietro"},
};

// Keeps the long-lived windows as members, made when first needed, while the modal dialogs live
// within one call. Signal handlers get a raw pointer to this object and either draw from its
// fields or queue wizard events, which wizard() hands out one at a time. Calls that don't block in
// a dialog end in pump(), since no main loop runs between them.
class gtk_ui : public inst_ui {
public:
    // The windows go first because their handlers hold a pointer to this object; the last pump
    // lets GTK finish removing them while the fields still exist.
    ~gtk_ui() override {
        for (GtkWidget* w : {wizard_, copy_, status_, background_})
            if (w) gtk_widget_destroy(w);
        pump();
    }

    int box(std::string_view text, unsigned type) override {
        GtkMessageType kind = GTK_MESSAGE_OTHER;
        // The type is read in two parts, as in Win32: the icon from the bits 0xF0 and the button
        // set from MB_TYPEMASK. So 0x24 is MB_ICONQUESTION with MB_YESNO, a question with Yes and
        // No.
        switch (type & 0xF0u) {
            case MB_ICONSTOP: kind = GTK_MESSAGE_ERROR; break;
            case MB_ICONQUESTION: kind = GTK_MESSAGE_QUESTION; break;
            case MB_ICONEXCLAMATION: kind = GTK_MESSAGE_WARNING; break;
            default: break;
        }
        // The text goes in as an argument of "%s", so a percent sign in it is shown and not taken
        // as a format.
        GtkWidget* d = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, kind, GTK_BUTTONS_NONE, "%s",
                                              utf8(text).c_str());
        gtk_window_set_title(GTK_WINDOW(d), kCaption);
        gtk_window_set_role(GTK_WINDOW(d), "box");
        std::vector<std::pair<const char*, int>> buttons;
        switch (type & MB_TYPEMASK) {
            case MB_OKCANCEL: buttons = {{"OK", IDOK}, {"Cancel", IDCANCEL}}; break;
            case MB_ABORTRETRYIGNORE: buttons = {{"_Abort", IDABORT}, {"_Retry", IDRETRY}, {"_Ignore", IDIGNORE}}; break;
            case MB_YESNOCANCEL: buttons = {{"_Yes", IDYES}, {"_No", IDNO}, {"Cancel", IDCANCEL}}; break;
            case MB_YESNO: buttons = {{"_Yes", IDYES}, {"_No", IDNO}}; break;
            case MB_RETRYCANCEL: buttons = {{"_Retry", IDRETRY}, {"Cancel", IDCANCEL}}; break;
            default: buttons = {{"OK", IDOK}}; break;
        }
        for (auto [t, id] : buttons) gtk_dialog_add_button(GTK_DIALOG(d), t, id);
        // The first button of the set answers Enter.
        gtk_dialog_set_default_response(GTK_DIALOG(d), buttons.front().second);
        int r;
        for (;;) {
            // The buttons answer with their positive Win32 ids, while GTK's own responses, such as
            // the one for closing the window, are negative and so match no button. With Yes and No
            // or Abort, Retry and Ignore there is no Cancel to fall back on, and the loop runs the
            // dialog again until a button is pressed.
            r = gtk_dialog_run(GTK_DIALOG(d));
            bool fits = false;
            for (auto [t, id] : buttons) fits |= id == r;
            if (fits) break;
            // Closing the box is its Cancel, or its only button; otherwise it stays.
            if (type == MB_OK || (type & MB_TYPEMASK) == MB_OK) { r = IDOK; break; }
            bool has_cancel = false;
            for (auto [t, id] : buttons) has_cancel |= id == IDCANCEL;
            if (has_cancel) { r = IDCANCEL; break; }
        }
        gtk_widget_destroy(d);
        pump();
        return r;
    }

    // The number in choice follows the order of names: 1 is French, 2 German. A value outside 0 to
    // 4 starts at English. choice is written only after OK, so closing the dialog leaves it as it
    // came.
    dialog_close language(int& choice) override {
        GtkWidget* d = modal("language");
        GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 4);
        gtk_container_set_border_width(GTK_CONTAINER(box), 12);
        GtkWidget* radios[5];
        const char* names[5] = {"English", "Fran\xC3\xA7" "ais", "Deutsch", "Italiana", "Espa\xC3\xB1ol"};
        for (int i = 0; i < 5; ++i) {
            radios[i] = i == 0 ? gtk_radio_button_new_with_label(nullptr, names[i])
                               : gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(radios[0]), names[i]);
            gtk_box_pack_start(GTK_BOX(box), radios[i], FALSE, FALSE, 0);
        }
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(radios[choice >= 0 && choice < 5 ? choice : 0]), TRUE);
        gtk_container_add(GTK_CONTAINER(content(d)), box);
        gtk_dialog_add_button(GTK_DIALOG(d), "OK", GTK_RESPONSE_OK);
        gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_OK);
        gtk_widget_show_all(d);
        // The buttons are read before the dialog is destroyed, since they are destroyed along with
        // it.
        const bool ok = gtk_dialog_run(GTK_DIALOG(d)) == GTK_RESPONSE_OK;
        if (ok)
            for (int i = 0; i < 5; ++i)
                if (gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(radios[i]))) choice = i;
        gtk_widget_destroy(d);
        pump();
        return ok ? dialog_close::ok : dialog_close::esc;
    }

    // Shows eight slots either as check boxes, kept in o.checks, or as one radio group, kept in
    // o.choice. After anything but OK, o is unchanged. A hidden check box keeps the state it was
    // given, so OK does not clear its entry.
    dialog_close options(options_dialog_data& o) override {
        GtkWidget* d = modal("options");
        GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 12);
        gtk_box_pack_start(GTK_BOX(row), side_picture(inst_picture::side_wizard), FALSE, FALSE, 0);
        GtkWidget* col = gtk_box_new(GTK_ORIENTATION_VERTICAL, 4);
        gtk_box_pack_start(GTK_BOX(col), label(utf8(o.header)), FALSE, FALSE, 8);
        GtkWidget* buttons[8];
        for (size_t i = 0; i < 8; ++i) {
            const std::string text = utf8(o.labels[i]);
            if (o.multiple) {
                buttons[i] = gtk_check_button_new_with_label(text.c_str());
                gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(buttons[i]), o.checks[i] != 0);
            } else {
                buttons[i] = i == 0 ? gtk_radio_button_new_with_label(nullptr, text.c_str())
                                    : gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(buttons[0]),
                                                                                  text.c_str());
            }
            gtk_box_pack_start(GTK_BOX(col), buttons[i], FALSE, FALSE, 0);
        }
        // With a choice outside 0 to 7 the first button stays on, as a new radio group starts with
        // it, and OK then returns 0.
        if (!o.multiple && o.choice >= 0 && o.choice < 8)
            gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(buttons[o.choice]), TRUE);
        gtk_box_pack_start(GTK_BOX(row), col, TRUE, TRUE, 0);
        gtk_container_add(GTK_CONTAINER(content(d)), row);
        gtk_dialog_add_button(GTK_DIALOG(d), "OK", GTK_RESPONSE_OK);
        gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_OK);
        // Hiding has to come after this call, which shows every child, even one hidden before.
        gtk_widget_show_all(d);
        // A button without a label is hidden.
        for (size_t i = 0; i < 8; ++i)
            if (o.labels[i].empty()) gtk_widget_hide(buttons[i]);
        const bool ok = gtk_dialog_run(GTK_DIALOG(d)) == GTK_RESPONSE_OK;
        if (ok) {
            for (size_t i = 0; i < 8; ++i) {
                const bool on = gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(buttons[i]));
                if (o.multiple) o.checks[i] = on;
                else if (on) o.choice = static_cast<int>(i);
            }
        }
        gtk_widget_destroy(d);
        pump();
        return ok ? dialog_close::ok : dialog_close::esc;
    }

    // One click can queue two events: after a new path is typed, Next queues type_path and then
    // next. The first call returns type_path; the second finds next waiting and returns it without
    // drawing its v. view_ therefore remains the page on which the user clicked, which take() and
    // push_typed() rely on. With nothing queued, the page is shown and the main loop runs until a
    // handler queues something.
    wizard_event wizard(const wizard_view& v) override {
        if (!pending_.empty()) return take();
        if (!wizard_) build_wizard();
        show_page(v);
        view_ = v;
        while (pending_.empty()) gtk_main_iteration();
        return take();
    }

    // The response is not looked at: OK and closing the window both end the dialog.
    void finish(std::string_view text) override {
        GtkWidget* d = modal("finish");
        GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 12);
        gtk_box_pack_start(GTK_BOX(row), side_picture(inst_picture::side_finish), FALSE, FALSE, 0);
        gtk_box_pack_start(GTK_BOX(row), label(utf8(text)), TRUE, TRUE, 8);
        gtk_container_add(GTK_CONTAINER(content(d)), row);
        gtk_dialog_add_button(GTK_DIALOG(d), "OK", GTK_RESPONSE_OK);
        gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_OK);
        gtk_widget_show_all(d);
        gtk_dialog_run(GTK_DIALOG(d));
        gtk_widget_destroy(d);
        pump();
    }

    // The window is built on the first call only; later calls set the flag and show it again. It
    // takes no focus and stays below, so that the dialogs keep the keyboard and remain visible.
    void background(bool gradient) override {
        gradient_ = gradient;
        if (!background_) {
            background_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
            gtk_window_set_decorated(GTK_WINDOW(background_), FALSE);
            gtk_window_set_role(GTK_WINDOW(background_), "background");
            gtk_window_set_keep_below(GTK_WINDOW(background_), TRUE);
            gtk_window_set_accept_focus(GTK_WINDOW(background_), FALSE);
            // These 640 x 480 pixels stand when the display names no primary monitor.
            GdkRectangle r{0, 0, 640, 480};
            if (GdkMonitor* m = gdk_display_get_primary_monitor(gdk_display_get_default())) gdk_monitor_get_geometry(m, &r);
            gtk_window_move(GTK_WINDOW(background_), 0, 0);
            gtk_window_set_default_size(GTK_WINDOW(background_), r.width, r.height);
            g_signal_connect(background_, "delete-event", G_CALLBACK(gtk_true), nullptr);
            GtkWidget* area = gtk_drawing_area_new();
            // The plus sign turns the lambda into the plain function pointer that G_CALLBACK
            // needs. Such a lambda can't capture, so the object comes in as user data. The size is
            // asked for at each drawing, so the geometry fits what the window was really given.
            g_signal_connect(area, "draw", G_CALLBACK(+[](GtkWidget* w, cairo_t* cr, gpointer self) -> gboolean {
                                 draw_paint(cr, background_paint(gtk_widget_get_allocated_width(w),
                                                                 gtk_widget_get_allocated_height(w),
                                                                 static_cast<gtk_ui*>(self)->gradient_));
                                 return FALSE;
                             }),
                             this);
            gtk_container_add(GTK_CONTAINER(background_), area);
        }
        gtk_widget_show_all(background_);
        pump();
    }

    // Clears what an earlier copy left, so that its file names don't show again; "0%" makes
    // copy_bar_paint leave out the blue bar.
    void copy_open() override {
        from_.clear();
        to_.clear();
        percent_ = "0%";
        if (!copy_) {
            copy_ = plain_window("copy", kCopyDialogWidth, kCopyDialogHeight);
            // The title is chosen when the window is made; since copy_close destroys the window,
            // the next copy_open looks at the language again.
            if (inst_lang_of(install_context.language_offset) == inst_lang::french)
                gtk_window_set_title(GTK_WINDOW(copy_), "Programme d\xE2\x80\x99Installation Tamlund");
            GtkWidget* area = gtk_drawing_area_new();
            // A drawing area asks for no useful size of its own; the request gives it the size
            // that the fixed coordinates in draw_copy count on.
            gtk_widget_set_size_request(area, kCopyDialogWidth, kCopyDialogHeight);
            g_signal_connect(area, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t* cr, gpointer self) -> gboolean {
                                 static_cast<gtk_ui*>(self)->draw_copy(cr);
                                 return FALSE;
                             }),
                             this);
            gtk_container_add(GTK_CONTAINER(copy_), area);
        }
        gtk_widget_show_all(copy_);
        pump();
    }

    // percent must end in one character after its digits, as in "50%", because copy_bar_paint cuts
    // the last one off. Before copy_open the texts are merely stored, and copy_open then clears
    // them.
    void copy_texts(std::string_view from, std::string_view to, std::string_view percent) override {
        from_ = utf8(from);
        to_ = utf8(to);
        percent_ = std::string(percent);
        // This only marks the window for redrawing; the drawing itself happens in pump(), without
        // which the dialog would stand still while the caller copies.
        if (copy_) gtk_widget_queue_draw(copy_);
        pump();
    }

    void copy_close() override {
        if (copy_) gtk_widget_destroy(copy_);
        // Null marks the window as closed for copy_texts, copy_open and the destructor, which
        // would otherwise use a destroyed widget.
        copy_ = nullptr;
        pump();
    }

    void status_open(std::string_view text) override {
        // There is one status box at a time: a second open replaces the first instead of losing
        // its pointer.
        status_close();
        status_ = plain_window("status", 280, 100);
        GtkWidget* l = label(utf8(text));
        gtk_widget_set_margin_start(l, 58);
        gtk_widget_set_margin_end(l, 16);
        gtk_widget_set_margin_top(l, 14);
        gtk_container_add(GTK_CONTAINER(status_), l);
        gtk_widget_show_all(status_);
        pump();
    }

    void status_close() override {
        if (status_) gtk_widget_destroy(status_);
        status_ = nullptr;
        pump();
    }

    // The wait sleeps in small steps and keeps the windows painted meanwhile.
    void wait(unsigned ms) override {
        // The steady clock is not moved by changes of the system time. The wait may run over by a
        // step of about 10 ms, and 0 returns at once without a pump. A wizard click handled
        // meanwhile stays in pending_ for the next wizard() call.
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

private:
    // Needs a queued event, as front() on an empty deque is undefined. The wizard window exists by
    // then, because the events come from its own widgets. Next on page 2 is the last step of the
    // wizard, so the window is hidden there as on cancel; show_page brings it back.
    wizard_event take() {
        wizard_event e = pending_.front();
        pending_.pop_front();
        if (e.what == wizard_event::cancel || (e.what == wizard_event::next && view_.page == 2)) {
            // The dialog may end here; it shows again when asked again.
            gtk_widget_hide(wizard_);
            pump();
        }
        return e;
    }

    void push(wizard_event::kind k, std::string text = {}) { pending_.push_back({k, std::move(text)}); }

    // The edit box's text, when typed since the view was drawn.
    void push_typed() {
        // The field is compared in ANSI with the text that show_page put there, so an untouched
        // field queues nothing. Text that utf8_to_ansi can't convert queues nothing either.
        const char* field = gtk_entry_get_text(GTK_ENTRY(view_.page == 1 ? path_ : group_));
        auto ansi = utf8_to_ansi(field);
        if (!ansi) return;
        if (view_.page == 1 && *ansi != view_.path_edit) push(wizard_event::type_path, *ansi);
        if (view_.page == 2 && *ansi != view_.group_edit) push(wizard_event::type_group, *ansi);
    }

    // Runs once, at the first wizard() call, and makes both pages in one window; show_page later
    // hides the part not in use. The button and frame texts are fetched here and stay as they were
    // then, while the caption, page text, fields and groups are renewed with each page.
    void build_wizard() {
        wizard_ = plain_window("wizard", kCopyDialogWidth, kCopyDialogHeight);
        g_signal_connect(wizard_, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) -> gboolean {
                             static_cast<gtk_ui*>(self)->push(wizard_event::cancel);
                             return TRUE;
                         }),
                         this);
        gtk_window_set_deletable(GTK_WINDOW(wizard_), TRUE);
        GtkWidget* outer = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
        GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 12);
        gtk_box_pack_start(GTK_BOX(row), side_picture(inst_picture::side_wizard), FALSE, FALSE, 0);
        GtkWidget* col = gtk_box_new(GTK_ORIENTATION_VERTICAL, 6);
        gtk_widget_set_margin_top(col, 12);
        gtk_widget_set_margin_end(col, 12);
        page_text_ = label("");
        gtk_box_pack_start(GTK_BOX(col), page_text_, FALSE, FALSE, 0);
        // Page 1: the destination directory.
        path_frame_ = gtk_frame_new(utf8(inst_text(inst_msg::label_destination)).c_str());
        GtkWidget* path_row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
        path_ = gtk_entry_new();
        // Enter in the field presses the window's default button, Next.
        gtk_entry_set_activates_default(GTK_ENTRY(path_), TRUE);
        GtkWidget* browse = gtk_button_new_with_label(utf8(inst_text(inst_msg::label_browse)).c_str());
        g_signal_connect(browse, "clicked", G_CALLBACK(+[](GtkButton*, gpointer self) {
                             static_cast<gtk_ui*>(self)->browse();
                         }),
                         this);
        gtk_box_pack_start(GTK_BOX(path_row), path_, TRUE, TRUE, 0);
        gtk_box_pack_start(GTK_BOX(path_row), browse, FALSE, FALSE, 0);
        gtk_container_add(GTK_CONTAINER(path_frame_), path_row);
        gtk_box_pack_start(GTK_BOX(col), path_frame_, FALSE, FALSE, 0);
        // Page 2: the group, typed or picked.
        group_box_ = gtk_box_new(GTK_ORIENTATION_VERTICAL, 4);
        gtk_box_pack_start(GTK_BOX(group_box_), label(utf8(inst_text(inst_msg::label_group))), FALSE, FALSE, 0);
        group_ = gtk_entry_new();
        // The limit counts characters. A longer group_edit is cut when it is set, and Next then
        // reports the cut text as typed.
        gtk_entry_set_max_length(GTK_ENTRY(group_), 32);
        gtk_entry_set_activates_default(GTK_ENTRY(group_), TRUE);
        gtk_box_pack_start(GTK_BOX(group_box_), group_, FALSE, FALSE, 0);
        gtk_box_pack_start(GTK_BOX(group_box_), label(utf8(inst_text(inst_msg::label_existing))), FALSE, FALSE, 0);
        list_ = gtk_list_box_new();
        g_signal_connect(list_, "row-activated", G_CALLBACK(+[](GtkListBox*, GtkListBoxRow* row, gpointer self) {
                             auto* ui = static_cast<gtk_ui*>(self);
                             // The rows stand in the order of view_.groups, so the index finds the
                             // name in its original ANSI form, without converting the label back.
                             // The index is -1 for a row no longer in the list.
                             int i = gtk_list_box_row_get_index(row);
                             if (i >= 0 && static_cast<size_t>(i) < ui->view_.groups.size())
                                 ui->push(wizard_event::pick, ui->view_.groups[static_cast<size_t>(i)]);
                         }),
                         this);
        GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
        gtk_widget_set_size_request(scroll, -1, 120);
        gtk_container_add(GTK_CONTAINER(scroll), list_);
        gtk_box_pack_start(GTK_BOX(group_box_), scroll, TRUE, TRUE, 0);
        gtk_box_pack_start(GTK_BOX(col), group_box_, TRUE, TRUE, 0);
        gtk_box_pack_start(GTK_BOX(row), col, TRUE, TRUE, 0);
        gtk_box_pack_start(GTK_BOX(outer), row, TRUE, TRUE, 0);
        gtk_box_pack_start(GTK_BOX(outer), gtk_separator_new(GTK_ORIENTATION_HORIZONTAL), FALSE, FALSE, 0);
        GtkWidget* buttons = gtk_button_box_new(GTK_ORIENTATION_HORIZONTAL);
        gtk_button_box_set_layout(GTK_BUTTON_BOX(buttons), GTK_BUTTONBOX_END);
        gtk_container_set_border_width(GTK_CONTAINER(buttons), 8);
        back_ = gtk_button_new_with_label(utf8(inst_text(inst_msg::label_back)).c_str());
        GtkWidget* next = gtk_button_new_with_label(utf8(inst_text(inst_msg::label_next)).c_str());
        GtkWidget* cancel = gtk_button_new_with_label(utf8(inst_text(inst_msg::label_cancel)).c_str());
        g_signal_connect(back_, "clicked", G_CALLBACK(+[](GtkButton*, gpointer self) {
                             static_cast<gtk_ui*>(self)->push(wizard_event::back);
                         }),
                         this);
        g_signal_connect(next, "clicked", G_CALLBACK(+[](GtkButton*, gpointer self) {
                             auto* ui = static_cast<gtk_ui*>(self);
                             // The typed text has to be queued before next, so that the caller has
                             // it when it handles the step. Back and Cancel queue no typed text.
                             ui->push_typed();
                             ui->push(wizard_event::next);
                         }),
                         this);
        g_signal_connect(cancel, "clicked", G_CALLBACK(+[](GtkButton*, gpointer self) {
                             static_cast<gtk_ui*>(self)->push(wizard_event::cancel);
                         }),
                         this);
        for (GtkWidget* b : {back_, next, cancel}) gtk_container_add(GTK_CONTAINER(buttons), b);
        gtk_box_pack_start(GTK_BOX(outer), buttons, FALSE, FALSE, 0);
        gtk_container_add(GTK_CONTAINER(wizard_), outer);
        // A widget must be allowed to be the default before the window accepts it as such.
        gtk_widget_set_can_default(next, TRUE);
        gtk_window_set_default(GTK_WINDOW(wizard_), next);
        next_ = next;
    }

    void show_page(const wizard_view& v) {
        gtk_window_set_title(GTK_WINDOW(wizard_), utf8(v.caption).c_str());
        gtk_label_set_text(GTK_LABEL(page_text_), utf8(v.page_text).c_str());
        gtk_entry_set_text(GTK_ENTRY(path_), utf8(v.path_edit).c_str());
        gtk_entry_set_text(GTK_ENTRY(group_), utf8(v.group_edit).c_str());
        // GTK returns a new list here, so destroying the rows doesn't disturb the walk; the list
        // is ours to free, its widgets are not.
        GList* rows = gtk_container_get_children(GTK_CONTAINER(list_));
        for (GList* r = rows; r; r = r->next) gtk_widget_destroy(GTK_WIDGET(r->data));
        g_list_free(rows);
        // Position -1 appends, which keeps the rows in the order of v.groups, as the row-activated
        // handler needs. wizard() stores v right after this method, before the main loop can
        // deliver a click.
        for (const auto& g : v.groups) gtk_list_box_insert(GTK_LIST_BOX(list_), gtk_label_new(utf8(g).c_str()), -1);
        gtk_widget_set_sensitive(back_, v.back_enabled);
        // Shows everything first and then hides the parts of other pages; the other way round,
        // this call would bring them back. A page other than 1 or 2 shows its text alone.
        gtk_widget_show_all(wizard_);
        if (v.page != 1) gtk_widget_hide(path_frame_);
        if (v.page != 2) gtk_widget_hide(group_box_);
        gtk_widget_grab_default(next_);
        if (v.page == 1) gtk_widget_grab_focus(path_);
        if (v.page == 2) gtk_widget_grab_focus(group_);
        gtk_window_present(GTK_WINDOW(wizard_));
    }

    // The folder chooser offers the mapped drives only; a folder elsewhere counts as Cancel.
    void browse() {
        // The button list is a variable argument list of label and response pairs and must end in
        // nullptr.
        GtkWidget* d = gtk_file_chooser_dialog_new(utf8("Select Directory").c_str(), GTK_WINDOW(wizard_),
                                                   GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, "Cancel",
                                                   GTK_RESPONSE_CANCEL, "OK", GTK_RESPONSE_ACCEPT, nullptr);
        gtk_file_chooser_set_local_only(GTK_FILE_CHOOSER(d), TRUE);
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            if (!dos_drive_mapped(letter)) continue;
            if (auto host = dos_host_path(std::string(1, letter) + ":\\"))
                gtk_file_chooser_add_shortcut_folder(GTK_FILE_CHOOSER(d), host->c_str(), nullptr);
        }
        // Starts from the path as the page was shown, not from text typed since. If it has no host
        // path, GTK picks the starting folder.
        if (auto start = dos_host_path(view_.path_edit))
            gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(d), start->c_str());
        std::optional<std::string> chosen;
        if (gtk_dialog_run(GTK_DIALOG(d)) == GTK_RESPONSE_ACCEPT) {
            // The returned name is allocated for the caller, hence g_free once the DOS name has
            // been made from it.
            if (char* f = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(d))) {
                chosen = dos_name_of_host_dir(f);
                g_free(f);
            }
        }
        gtk_widget_destroy(d);
        // The path is reported with a closing backslash: C:\APP becomes C:\APP\. Exactly one event
        // follows, browse or browse_cancel, so the loop in wizard() ends either way.
        if (chosen && chosen->back() != '\\') *chosen += '\\';
        if (chosen) push(wizard_event::browse, *chosen);
        else push(wizard_event::browse_cancel);
    }

    void draw_copy(cairo_t* cr) {
        // The grey covers the whole area first, because the fills of copy_bar_paint reach only the
        // bar and its frame.
        cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
        cairo_paint(cr);
        // With the dialog at the origin, the frame moves by just 3 pixels: 178 to 498 becomes 175
        // to 495, so the bar starts at kCopyTextX in line with the texts.
        draw_paint(cr, copy_bar_paint({0, 0, kCopyDialogWidth, kCopyDialogHeight}, kCopyFrame, percent_));
        const auto& t = kCopyTexts[static_cast<size_t>(inst_lang_of(install_context.language_offset))];
        const double x = kCopyTextX, w = kCopyDialogWidth - kCopyTextX - 12;
        draw_text(cr, utf8(t.from), x, 63, w);
        draw_text(cr, from_, x, 106, w);
        draw_text(cr, utf8(t.to), x, 141, w);
        draw_text(cr, to_, x, 179, w);
        draw_text(cr, percent_, x, 286, w, true);
        // The wizard's buttons, disabled, complete the look.
        const char* labels[3] = {t.back, t.next, t.cancel};
        for (int i = 0; i < 3; ++i) {
            // The boxes start at 215, 303 and 391, each 80 wide with a gap of 8. The half pixel
            // puts the one-pixel line on whole pixels, where it would otherwise blur over two.
            const double x = kCopyTextX + 40 + i * 88, y = kCopyDialogHeight - 40;
            cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
            cairo_rectangle(cr, x + 0.5, y + 0.5, 80, 26);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            draw_text(cr, utf8(labels[i]), x, y + 5, 80, true);
        }
    }

    bool gradient_ = true;
    // Null means that the window does not exist at present; the methods test this before they use
    // it.
    GtkWidget *background_ = nullptr, *copy_ = nullptr, *status_ = nullptr;
    // from_ and to_ are already UTF-8. draw_copy reads all three whenever GTK asks for a repaint,
    // so they must hold the latest state between calls.
    std::string from_, to_, percent_ = "0%";
    // wizard_ owns the widgets kept beside it, so only wizard_ itself is destroyed.
    GtkWidget *wizard_ = nullptr, *page_text_ = nullptr, *path_frame_ = nullptr, *path_ = nullptr;
    GtkWidget *group_box_ = nullptr, *group_ = nullptr, *list_ = nullptr, *back_ = nullptr, *next_ = nullptr;
    // The view on the screen, kept to tell typed text from given text and to know the page a click
    // belongs to.
    wizard_view view_;
    // Filled at the back by the signal handlers and emptied from the front by take(), so events
    // reach the caller in the order they arose.
    std::deque<wizard_event> pending_;
};

}  // namespace

// gtk_init_check reports a missing display instead of ending the program as gtk_init does; the
// caller must test for null. It has to run before any widget is made, and constructing gtk_ui
// makes none.
std::unique_ptr<inst_ui> make_gtk_ui() {
    if (!gtk_init_check(nullptr, nullptr)) return nullptr;
    return std::make_unique<gtk_ui>();
}
