#pragma once

namespace orbisk::qel3 {

class ComplexCondition;
struct ConditionItemInfo;

/// An item of a list that can be filtered.
class IFilterable {
public:
    virtual ~IFilterable() = default;

    /// Whether every condition holds. They are tried in order, up to the first that does not.
    virtual bool Check(const ComplexCondition& condition) const = 0;

    /// The item's own test for the flag Custom1 to Custom9, by `number`. Unless overridden, all pass.
    virtual bool CheckCustom(int number, const ConditionItemInfo& item) const;

    /// The item's own test for the flag Complex1 to Complex9. Unless overridden, it throws NotImplementedError.
    virtual bool CheckComplex(int number, const ComplexCondition& condition) const;

protected:
    /// Hands a condition to one of the two above. Throws InvalidOperationError for any other flag.
    bool CheckOwnTest(const ConditionItemInfo& item) const;
};

} // namespace orbisk::qel3
