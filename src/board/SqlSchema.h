#pragma once
#include "board/SqlConnection.h"

// The board's tables and the statements it runs on them, for either database. The server creates the tables
// and moves them to this program's version itself: schema_version holds the version a database is at, and
// each step from one version to the next runs once, in a transaction, under a lock every server sharing the
// database takes first.
namespace board {

// Brings the database to this program's schema; throws when it is at a later one, which this program
// must not touch.
void migrate(SqlConnection& c);

// Prepares every statement SqlBoard runs.
void prepareStatements(SqlConnection& c);

}  // namespace board
