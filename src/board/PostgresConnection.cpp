/*
 * Runs the board's SQL through libpqxx, turning Value parameters into text and results back into
 * Rows. Statements are prepared by name and then run, inside the transaction begin() opened or,
 * without one, each on its own. Calls other than rollback() go through guarded(), which turns
 * libpqxx's errors into TryAgain when the work can be repeated and std::runtime_error otherwise.
 * Once the connection is lost or a commit's outcome is unknown, usable() stays false.
 */
#include "PostgresConnection.h"

#include <pqxx/pqxx>

namespace board {

namespace {

constexpr size_t kBulkRows = 10000;

using ReadTransaction = pqxx::transaction<pqxx::repeatable_read, pqxx::read_only>;

std::vector<std::string> asText(const std::vector<Value>& values) {
    std::vector<std::string> out;
    out.reserve(values.size());
    for (const Value& v : values)
        out.push_back(std::holds_alternative<int64_t>(v) ? std::to_string(std::get<int64_t>(v)) : text(v));
    return out;
}

Rows rowsOf(const pqxx::result& r) {
    Rows rows;
    rows.reserve(r.size());
    for (const auto& row : r) {
        std::vector<Value>& out = rows.emplace_back();
        for (const auto& f : row) {
            const auto type = f.type();
            if (f.is_null()) out.emplace_back();
            else if (type == 20 || type == 21 || type == 23) out.emplace_back(f.as<int64_t>());  // int8, int2, int4
            else out.emplace_back(std::string(f.c_str(), f.size()));
        }
    }
    return rows;
}

// One element of a PostgreSQL array literal.
void arrayElement(std::string& out, const Value& v) {
    if (std::holds_alternative<std::monostate>(v)) {
        out += "NULL";
    } else if (const auto* n = std::get_if<int64_t>(&v)) {
        out += std::to_string(*n);
    } else {
        // The quotes keep commas, braces and the word NULL as plain text; within them only a quote
        // and a backslash need escaping, so a"b is written "a\"b".
        out += '"';
        for (char c : std::get<std::string>(v)) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        out += '"';
    }
}

}  // namespace

struct PostgresConnection::Session {
    explicit Session(const std::string& url) : conn(url) {}
    pqxx::connection conn;
    // Declared after conn so that it is destroyed first: a libpqxx transaction must not outlive
    // its connection.
    std::unique_ptr<pqxx::transaction_base> tx;
};

PostgresConnection::PostgresConnection(const std::string& url) {
    try {
        s_ = std::make_unique<Session>(url);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("cannot reach PostgreSQL: ") + e.what());
    }
}

PostgresConnection::~PostgresConnection() {
    if (s_) s_->tx.reset();
}

// The order of the catches matters: pqxx::failure is the base of the others and has to come last.
template <class F>
auto PostgresConnection::guarded(F&& f) {
    try {
        return f();
    } catch (const pqxx::broken_connection& e) {
        usable_ = false;
        s_->tx.reset();
        throw std::runtime_error(std::string("PostgreSQL connection lost: ") + e.what());
    } catch (const pqxx::deadlock_detected& e) {
        // The transaction stays open here and after a serialization failure; it must be rolled
        // back before the work is tried again.
        throw TryAgain(e.what());
    } catch (const pqxx::serialization_failure& e) {
        throw TryAgain(e.what());
    } catch (const pqxx::in_doubt_error& e) {
        // The connection broke during a commit, which may or may not have taken effect. This is
        // not a TryAgain, since a repeat could apply the same writes twice.
        usable_ = false;
        s_->tx.reset();
        throw std::runtime_error(std::string("PostgreSQL: ") + e.what());
    } catch (const pqxx::failure& e) {
        throw std::runtime_error(std::string("PostgreSQL: ") + e.what());
    }
}

void PostgresConnection::script(const std::string& sql) {
    guarded([&] {
        // libpqxx allows one transaction object per connection at a time, so an open one has to be
        // used; without one the script runs in autocommit.
        if (s_->tx) return static_cast<void>(s_->tx->exec(sql));
        pqxx::nontransaction n(s_->conn);
        n.exec(sql);
    });
}

void PostgresConnection::prepare(const std::string& name, const std::string& sql) {
    guarded([&] { s_->conn.prepare(name, sql); });
}

Rows PostgresConnection::run(const std::string& name, const std::vector<Value>& values) {
    return guarded([&] {
        const std::vector<std::string> params = asText(values);
        if (s_->tx) return rowsOf(s_->tx->exec_prepared(name, pqxx::prepare::make_dynamic_params(params)));
        pqxx::nontransaction n(s_->conn);
        return rowsOf(n.exec_prepared(name, pqxx::prepare::make_dynamic_params(params)));
    });
}

void PostgresConnection::begin(bool write) {
    guarded([&] {
        // Assigning alone would build the new transaction while the old one still held the
        // connection. Destroying an uncommitted transaction rolls it back.
        s_->tx.reset();
        if (write) s_->tx = std::make_unique<pqxx::work>(s_->conn);
        else s_->tx = std::make_unique<ReadTransaction>(s_->conn);
    });
}

void PostgresConnection::commit() {
    guarded([&] {
        if (s_->tx) s_->tx->commit();
        s_->tx.reset();
    });
}

void PostgresConnection::rollback() {
    try {
        if (s_->tx) s_->tx->abort();
    } catch (const std::exception&) {
        // A failed abort is not thrown, so a caller that rolls back because of an error keeps that
        // error; the connection is marked unusable instead.
        usable_ = false;
    }
    s_->tx.reset();
}

// Sends each column as one array, so a statement has as many parameters as columns, however many
// rows it carries. Columns day (int4) and name (text) give "(day, name) SELECT * FROM
// unnest($1::int4[], $2::text[])". It opens no transaction: without begin() every batch commits by
// itself.
void PostgresConnection::insertMany(const std::string& table, const std::vector<Column>& columns, const Rows& rows) {
    std::string names, arrays;
    for (size_t i = 0; i < columns.size(); ++i) {
        names += (i ? ", " : "") + std::string(columns[i].first);
        arrays += (i ? ", $" : "$") + std::to_string(i + 1) + "::" + columns[i].second + "[]";
    }
    // Numbered, because PostgreSQL refuses to prepare a second statement under a name in use on
    // the connection.
    const std::string name = "bulk " + std::to_string(++bulk_);
    prepare(name, "INSERT INTO " + table + " (" + names + ") SELECT * FROM unnest(" + arrays + ")");
    for (size_t from = 0; from < rows.size(); from += kBulkRows) {
        // 25000 rows go in as batches of 10000, 10000 and 5000.
        const size_t to = std::min(rows.size(), from + kBulkRows);
        std::vector<Value> literals;
        for (size_t c = 0; c < columns.size(); ++c) {
            std::string a = "{";
            for (size_t r = from; r < to; ++r) {
                if (r > from) a += ',';
                arrayElement(a, rows[r].at(c));
            }
            literals.emplace_back(a + "}");
        }
        run(name, literals);
    }
}

}  // namespace board
