#include "engine/ui/input_field.h"

#include "engine/render/fonts.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace engine {

namespace {
InputField* g_focused = nullptr;

std::size_t count_chars(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

InputField* InputField::focused_field() { return g_focused; }
void InputField::clear_focus() { g_focused = nullptr; }

void InputField::activate() {
    if (!interactable || !is_active_and_enabled() || g_focused == this) return;
    if (g_focused) g_focused->deactivate();
    g_focused = this;
}

void InputField::deactivate() {
    if (g_focused != this) return;
    g_focused = nullptr;
    on_end_edit.invoke(text);
}

void InputField::limit() {
    if (character_limit <= 0) return;
    std::size_t i = 0, n = 0;
    while (i < text.size() && n < static_cast<std::size_t>(character_limit)) {
        next_code_point(text, i);
        ++n;
    }
    text.resize(i);
}

void InputField::set_text(std::string value) {
    const std::string before = text;
    text = std::move(value);
    limit();
    refresh();
    if (text != before) on_value_changed.invoke(text);
}

void InputField::append(std::string_view utf8) {
    // One line: control characters (new lines, tabs) are not kept.
    std::string add;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = next_code_point(utf8, i);
        if (cp < 0x20 || cp == 0x7F || cp == 0xFFFD) continue;
        if (character_limit > 0 && count_chars(text) + count_chars(add) >= static_cast<std::size_t>(character_limit))
            break;
        append_utf8(add, cp);
    }
    if (add.empty()) return;
    set_text(text + add);
}

void InputField::backspace() {
    if (text.empty()) return;
    std::size_t end = text.size();
    do {
        --end;
    } while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
    set_text(text.substr(0, end));
}

void InputField::refresh() {
    if (text_component) text_component->text = text;
    if (placeholder) placeholder->enabled = text.empty();
}

void InputField::on_destroy() {
    if (g_focused == this) g_focused = nullptr;
    ui_events_forget(this);
}

}  // namespace engine
