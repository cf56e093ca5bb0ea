/*
 * Limits the work of a connection's statements through SQLite's progress handler.
 */
#include "platform/database/StepBudget.h"

#include <sqlite3.h>

namespace {
constexpr int StepsPerCall = 10'000;
}

StepBudget::StepBudget(sqlite3* connection, long long steps)
    : m_connection(connection), m_left(steps) {
    sqlite3_progress_handler(m_connection, StepsPerCall, &StepBudget::onProgress, this);
}

StepBudget::~StepBudget() {
    // SQLite holds a pointer to this object, so the handler must be removed before the object
    // goes.
    sqlite3_progress_handler(m_connection, 0, nullptr, nullptr);
}

int StepBudget::onProgress(void* budget) {
    auto* self = static_cast<StepBudget*>(budget);
    self->m_left -= StepsPerCall;
    return self->spent() ? 1 : 0;
}
