#include "scene/widgets/progress_bar.h"

namespace orbisk {

void ProgressBar::SetValue(float value)
{
    // Written so that the NaN of "0 out of 0" becomes 0.
    if (Assign(m_value, value > 0 ? std::min(value, 1.0F) : 0, &ProgressBar::valueChanged))
        Notify(OnChanged, m_value);
}

} // namespace orbisk
