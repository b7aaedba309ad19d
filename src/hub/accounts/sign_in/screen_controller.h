#pragma once

#include "hub/accounts/sign_in/header_and_modal.h"
#include "hub/accounts/sign_in/locale_provider.h"
#include "hub/accounts/sign_in/message_controller.h"

namespace orbisk {

/// What every screen's controller shares: the module's header, its texts and its messages. The root controller
/// hands it the text source before the screen starts.
class ScreenController : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void SetLocaleProvider(LocaleProvider& provider) { m_localeProvider = &provider; }
    LocaleProvider& GetLocaleProvider() const { return *m_localeProvider; }

protected:
    std::string GetText(const std::string& key) const { return m_localeProvider->GetText(key); }
    HeaderController& Header() const { return *m_headerController; }
    static void Warn(const std::string& text);
    static void ShowError(const std::string& text);

private:
    AUTHORED_REF_AS(headerController, HeaderController, m_headerController)
    Ref<LocaleProvider> m_localeProvider;
};

} // namespace orbisk
