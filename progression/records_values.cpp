#include "progression/records_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace records {

int StoredCount(const engine::Json& array, std::size_t index) {
    return std::max(engine::to_int(engine::element(array, index), 0), 0);
}

int AddCapped(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int PercentOf(int part, int whole) {
    if (whole <= 0 || part <= 0) return 0;
    const float share = static_cast<float>(part) / static_cast<float>(whole) * 100.0f;
    // nearbyint keeps the default rounding mode: to nearest, halves to even.
    return std::clamp(static_cast<int>(std::nearbyint(share)), 0, 100);
}

void ShowPercentageBar(engine::Object* bar, int percent, float fullWidth) {
    if (!bar) return;
    float width = static_cast<float>(percent) / 100.0f * fullWidth;
    bar->set_active(percent > 0);
    if (percent > 0 && width < 40) width = 40;
    bar->rect.size_delta.x = percent > 0 ? width : 0;
}

std::string MinutesSecondsText(int seconds) {
    if (seconds <= 0) return "0 : 00";
    const int rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? " : 0" : " : ") + std::to_string(rest);
}

}  // namespace records
