#include "data/economy/money/receipt_payload.h"

namespace orbisk::qel3 {

AmountInfo ReceiptPayload::Ballance() const
{
    return {m_balance, (IsOut() ? m_senderAmount : m_receiverAmount).Currency()};
}

void ReceiptPayload::MapFields(const JsonFields& fields)
{
    fields.Required(TRANSACTION_UUID_KEY, m_transactionUUID);
    fields.Required(DATE_KEY, m_date);
    fields.Required(SENDER_LOGIN_KEY, m_senderLogin);
    fields.Required(SENDER_ACCOUNT_KEY, m_senderAccount);
    fields.Required(SENDER_AMOUNT_KEY, m_senderAmount);
    fields.Required(RECEIVER_LOGIN_KEY, m_receiverLogin);
    fields.Required(RECEIVER_ACCOUNT_KEY, m_receiverAccount);
    fields.Required(RECEIVER_AMOUNT_KEY, m_receiverAmount);
    fields.Required(NOTE_KEY, m_note);
    fields.Required(BALLANCE_KEY, m_balance);
    fields.Required(IS_OUT_KEY, m_isOut);
}

} // namespace orbisk::qel3
