#pragma once
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Text;

// A one-line text entry. A tap focuses it; while focused, typed text is added and
// backspace removes the last character; Enter or a tap elsewhere ends the edit.
class InputField : public Component {
public:
    std::string text;
    Text* text_component = nullptr;  // shows `text`
    Text* placeholder = nullptr;     // shown while `text` is empty
    int character_limit = 0;         // in characters; 0: no limit
    bool interactable = true;
    UiEvent<const std::string&> on_value_changed;
    UiEvent<const std::string&> on_end_edit;

    bool focused() const { return focused_field() == this; }
    void activate();    // takes the focus
    void deactivate();  // ends the edit: on_end_edit hears the text
    // Replaces the text (cut to the limit); listeners of on_value_changed hear it.
    void set_text(std::string value);

    // Editing, as the event system feeds it.
    void append(std::string_view utf8);
    void backspace();

    static InputField* focused_field();
    // Drops the focus without ending the edit (nobody hears of it): fixtures and resets.
    static void clear_focus();

    void on_start() override { refresh(); }
    void on_frame() override { refresh(); }
    void on_destroy() override;

private:
    void refresh();
    void limit();
};

}  // namespace engine
