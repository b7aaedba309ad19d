#pragma once

#include "data/catalogue/curriculum/curriculum_node.h"
#include "data/catalogue/curriculum/unit_info.h"

namespace orbisk::qel3 {

/// One subject in one period: the experience to gain, and the units. A plain record that its subject holds by value,
/// and no node of the tree, so it has no parent; its subject sums the targets up to it. A large school's curriculum has
/// one for each subject in each period, over a hundred thousand, nearly all holding nothing but three numbers.
/// It is read and written in the form of the other nodes, with "sv" and "mt"; data of a newer version that its table
/// does not let this one read leaves the record as it was.
class PeriodInfo {
public:
    static constexpr int SERIALIZER_VERSION = 0;

    int UID() const { return m_uid; }
    int Number() const { return m_number; }
    void SetNumber(int number) { m_number = number; }
    int TargetExperience() const { return m_goalExperience; }
    const std::string& TechDescription() const { return m_techDescription.Get(); }
    void SetTechDescription(std::string text) { m_techDescription.Set(std::move(text)); }

    const std::vector<std::shared_ptr<UnitInfo>>& SubItems() const { return m_units; }
    void SetSubItems(std::vector<std::shared_ptr<UnitInfo>> units) { m_units = std::move(units); }

    std::string NodeName() const { return std::to_string(Number()); }

    Json Serialize() const;
    void Deserialize(const Json& json);

private:
    void MapFields(const JsonFields& fields);

    int m_uid = std::numeric_limits<int>::min();
    int m_number = std::numeric_limits<int>::min();
    int m_goalExperience = 0;
    SeldomText m_techDescription;
    std::vector<std::shared_ptr<UnitInfo>> m_units;
};

} // namespace orbisk::qel3
