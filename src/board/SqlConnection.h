#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// One connection to a board's database, as SqlBoard uses it: statements prepared once by name and run with
// bound values only, inside transactions. SQLite and PostgreSQL each give one; the statements' text is
// shared, with $1, $2... for the values (SQLite takes them as named parameters).
namespace board {

using Value = std::variant<std::monostate, int64_t, std::string>;
using Rows = std::vector<std::vector<Value>>;

inline int64_t integer(const Value& v) { return std::holds_alternative<int64_t>(v) ? std::get<int64_t>(v) : 0; }
inline std::string text(const Value& v) {
    return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : "";
}

enum class Dialect { Sqlite, Postgres };

// A column of a bulk insert: its name and its PostgreSQL type.
using Column = std::pair<const char*, const char*>;

class SqlConnection {
public:
    virtual ~SqlConnection() = default;
    virtual Dialect dialect() const = 0;

    // Runs fixed text the program holds (the schema); never anything made from a request.
    virtual void script(const std::string& sql) = 0;
    virtual void prepare(const std::string& name, const std::string& sql) = 0;
    virtual Rows run(const std::string& name, const std::vector<Value>& values) = 0;

    // A write takes the database's write lock at once (SQLite) or at its first locking statement
    // (PostgreSQL); a read sees one snapshot throughout.
    virtual void begin(bool write) = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;

    // Many rows into one table in one go, inside the open transaction.
    virtual void insertMany(const std::string& table, const std::vector<Column>& columns, const Rows& rows) = 0;

    // False once the connection is lost; the pool then makes a new one.
    virtual bool usable() const = 0;
};

}  // namespace board

namespace board {

// A transaction the database gave up on for another's sake (a deadlock, a failed serialization): worth
// running again from its start.
struct TryAgain : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace board
