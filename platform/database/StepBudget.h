#pragma once

struct sqlite3;

// Stops a statement that runs far longer than any of the program's queries can (a view in a
// hostile database file that recurses without end, say): while the object lives, the
// connection's running statement fails with SQLITE_INTERRUPT once it has spent the budget of
// virtual-machine steps. One statement at a time per connection.
class StepBudget {
public:
    // The program's largest query, a whole data table, takes some 35 thousand steps.
    static constexpr long long DefaultSteps = 20'000'000;

    explicit StepBudget(sqlite3* connection, long long steps = DefaultSteps);
    ~StepBudget();
    StepBudget(const StepBudget&) = delete;
    StepBudget& operator=(const StepBudget&) = delete;

    bool spent() const { return m_left <= 0; }
    // The steps not spent yet: the budget of a statement's next step, when a statement is
    // stepped one row at a time.
    long long left() const { return m_left; }

private:
    static int onProgress(void* budget);

    sqlite3* m_connection;
    long long m_left;
};
