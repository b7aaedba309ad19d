#pragma once

#include <memory>
#include <string>
#include <vector>

namespace orbisk::qel3 {

/// A place in the tree that runs from the curriculums, through subjects, periods and units, down to the tasks.
class ICurriculumNode {
public:
    virtual ~ICurriculumNode() = default;

    virtual std::string NodeName() const = 0;
    virtual std::vector<std::shared_ptr<ICurriculumNode>> Children() const = 0;
    virtual bool IsLeaf() const = 0;
};

} // namespace orbisk::qel3
