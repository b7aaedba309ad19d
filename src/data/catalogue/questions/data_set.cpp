/*
 * Maps a piece's three fields to JSON and sorts pieces by order; those with equal order keep their
 * relative places.
 */
#include "data/catalogue/questions/data_set.h"

namespace orbisk::qel3 {

DataSet::List DataSet::Sorted(List sets)
{
    std::ranges::stable_sort(sets, {}, &DataSet::Order);
    return sets;
}

void DataSet::MapFields(const JsonFields& fields)
{
    fields.Required(TEXT_KEY, m_text);
    fields.Required(FILE_KEY, m_file);
    fields.Required(ORDER_KEY, m_order);
}

} // namespace orbisk::qel3
