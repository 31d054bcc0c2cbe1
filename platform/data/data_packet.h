#pragma once

#include "platform/data/result_set.h"

// The XML form in which the suite's programs exchange rows:
//
//   <DATAPACKET Version="2.0">
//     <METADATA><FIELDS><FIELD attrname="NAME" fieldtype="string" WIDTH="12"/></FIELDS></METADATA>
//     <ROWDATA><ROW NAME="Ana"/></ROWDATA>
//   </DATAPACKET>

namespace torvix {

/// Nulls are left out. A control character that XML cannot carry is written as U+FFFD.
QString writeDataPacket(const QList<Column>& columns, const std::vector<Row>& rows);

/// Passes over unknown elements and attributes. Raises DatabaseError for a malformed packet or a DTD.
ResultSet readDataPacket(const QString& packet);

}  // namespace torvix
