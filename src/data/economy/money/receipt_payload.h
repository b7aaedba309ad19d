#pragma once

#include "data/economy/money/amount_info.h"
#include "data/economy/read_only_payload.h"
#include "platform/time/date_time.h"

namespace orbisk::qel3 {

/// One transfer of money, as the owner of the receipt sees it.
class IReceipt {
public:
    virtual ~IReceipt() = default;

    virtual const std::string& TransactionUUID() const = 0;
    virtual DateTime Date() const = 0;
    virtual const std::string& SenderLogin() const = 0;
    virtual const std::string& SenderAccount() const = 0;
    virtual AmountInfo SenderAmount() const = 0;
    virtual const std::string& ReceiverLogin() const = 0;
    virtual const std::string& ReceiverAccount() const = 0;
    virtual AmountInfo ReceiverAmount() const = 0;
    /// The balance on the owner's side, in that side's currency.
    virtual AmountInfo Ballance() const = 0;
    /// Whether the owner is the sender.
    virtual bool IsOut() const = 0;
    virtual const std::string& Note() const = 0;
};

class ReceiptPayload : public ReadOnlyPayload, public IReceipt {
public:
    static constexpr char TRANSACTION_UUID_KEY[] = "transaction_uuid";
    static constexpr char DATE_KEY[] = "date";
    static constexpr char SENDER_LOGIN_KEY[] = "sender_login";
    static constexpr char SENDER_ACCOUNT_KEY[] = "sender_account";
    static constexpr char SENDER_AMOUNT_KEY[] = "sender_amount";
    static constexpr char RECEIVER_LOGIN_KEY[] = "receiver_login";
    static constexpr char RECEIVER_ACCOUNT_KEY[] = "receiver_account";
    static constexpr char RECEIVER_AMOUNT_KEY[] = "receiver_amount";
    static constexpr char NOTE_KEY[] = "note";
    static constexpr char BALLANCE_KEY[] = "ballance";
    static constexpr char IS_OUT_KEY[] = "is_out";

    int SerializatorVersion() const override { return 0; }

    const std::string& TransactionUUID() const override { return Checked(m_transactionUUID); }
    DateTime Date() const override { return Checked(m_date); }
    const std::string& SenderLogin() const override { return Checked(m_senderLogin); }
    const std::string& SenderAccount() const override { return Checked(m_senderAccount); }
    AmountInfo SenderAmount() const override { return Checked(m_senderAmount); }
    const std::string& ReceiverLogin() const override { return Checked(m_receiverLogin); }
    const std::string& ReceiverAccount() const override { return Checked(m_receiverAccount); }
    AmountInfo ReceiverAmount() const override { return Checked(m_receiverAmount); }
    AmountInfo Ballance() const override;
    bool IsOut() const override { return Checked(m_isOut); }
    const std::string& Note() const override { return Checked(m_note); }

private:
    void MapFields(const JsonFields& fields) override;

    std::string m_transactionUUID;
    DateTime m_date;
    std::string m_senderLogin;
    std::string m_senderAccount;
    AmountInfo m_senderAmount;
    std::string m_receiverLogin;
    std::string m_receiverAccount;
    AmountInfo m_receiverAmount;
    std::string m_note;
    int m_balance = 0;
    bool m_isOut = false;
};

} // namespace orbisk::qel3
