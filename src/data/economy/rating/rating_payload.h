#pragma once

#include "core/containers/container_model.h"
#include "core/json/qel3_json_object.h"

namespace orbisk::qel3 {

/// One player's score in a tournament.
class IRatingPayload {
public:
    virtual ~IRatingPayload() = default;

    /// Rounded down.
    virtual int Score() const = 0;
    virtual double RealScore() const = 0;
    /// The score as it was sent, if that was as text.
    virtual const std::string& StringScore() const = 0;
};

/// The score is an integer in version 0, a real in 1, a text in 2, and either kind of number in 3.
class RatingPayload : public QEL3JsonObject, public IRatingPayload {
public:
    static constexpr char SCORE_KEY[] = "score";

    int SerializatorVersion() const override { return 3; }

    int Score() const override;
    double RealScore() const override { return Checked(m_realScore); }
    const std::string& StringScore() const override { return Checked(m_stringScore); }

private:
    void MapFields(const JsonFields& fields) override;
    void ReadScore(const Json& score, int version);

    double m_realScore = 0;
    std::string m_stringScore = "00000.0000000000";
};

/// A score container of any payload class. Its scores are there once it has been read.
class IRatingContainer : public ContainerModel<std::shared_ptr<IRatingPayload>> {
public:
    int Score() const { return Payload()->Score(); }
    double RealScore() const { return Payload()->RealScore(); }
    const std::string& StringScore() const { return Payload()->StringScore(); }

protected:
    void ReadPayload(const Json& payload) override = 0;
};

template <std::derived_from<IRatingPayload> T>
class RatingContainer : public IRatingContainer {
protected:
    void ReadPayload(const Json& payload) override { SetPayload(Make<T>(PayloadValue(payload))); }
};

} // namespace orbisk::qel3
