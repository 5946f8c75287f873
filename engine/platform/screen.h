#pragma once

namespace engine {

// The drawing surface in pixels. Set by the executable from the window or --size,
// and by test fixtures; the UI canvas is 800 units wide and as tall as the ratio says.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    static void set(int w, int h, float dpi = 440) {
        width_ = w > 0 ? w : 1;
        height_ = h > 0 ? h : 1;
        dpi_ = dpi;
    }
    static constexpr float canvas_width = 800.0f;
    // Pixels per canvas unit: the one scale between the UI canvas and the screen.
    static float canvas_unit() { return static_cast<float>(width_) / canvas_width; }
    // The logical screen height: the canvas height in UI units.
    static float canvas_height() { return canvas_width / (static_cast<float>(width_) / static_cast<float>(height_)); }

private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
    static inline float dpi_ = 440;
};

}  // namespace engine
