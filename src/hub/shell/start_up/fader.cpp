/*
 * Drives one panel as a curtain and passes its completion events on as its own. Fading in shows
 * the panel and so covers the screen; fading out hides it. Start has to run before either fade,
 * since it looks the panel up.
 */
#include "hub/shell/start_up/fader.h"

#include "hub/shell/sole_instance.h"
#include "hub/shell/start_up/fader_panel_ui.h"
#include "ui/hub_panels/panel_manager.h"

namespace orbisk {

void Fader::OnCreate()
{
    BecomeSoleInstance(this);
}

void Fader::Start()
{
    m_panel = PanelManager::Instance()->GetPanelByName<FaderPanelUI>("FaderPanel");
    if (!m_panel)
        return;
    m_panel->Show(0.0F);
    // Subscribed after the immediate show above, so a completion raised within that call is not
    // passed on.
    m_panel->OnShowComplete.Add(this, [this] { OnFadeInComplete.Raise(); });
    m_panel->OnHideComplete.Add(this, [this] { OnFadeOutComplete.Raise(); });
}

void Fader::FadeIn(std::optional<float> time)
{
    if (!m_panel)
        return;
    // The duration has to be set before Show() for this fade to use it.
    if (time)
        m_panel->SetFadeInTime(*time);
    m_panel->Show();
    OnFadeInStart.Raise();
}

void Fader::FadeOut(std::optional<float> time)
{
    if (!m_panel)
        return;
    if (time)
        m_panel->SetFadeOutTime(*time);
    m_panel->Hide();
    OnFadeOutStart.Raise();
}

} // namespace orbisk
