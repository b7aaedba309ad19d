/*
 * Joins two switches into the item's enabled flag, which Qt also applies to its children.
 */
#include "scene/widgets/canvas_group.h"

namespace orbisk {

void CanvasGroup::SetBlocksInput(bool blocksInput)
{
    m_blocksInput = blocksInput;
    Apply();
}

void CanvasGroup::SetInteractable(bool interactable)
{
    m_interactable = interactable;
    Apply();
}

void CanvasGroup::SetShown(bool shown)
{
    SetAlpha(shown ? 1 : 0);
    // Set directly, so that Apply runs and signals once, from SetInteractable.
    m_blocksInput = shown;
    SetInteractable(shown);
}

void CanvasGroup::Apply()
{
    setEnabled(m_blocksInput && m_interactable);
    Q_EMIT inputChanged();
}

} // namespace orbisk
