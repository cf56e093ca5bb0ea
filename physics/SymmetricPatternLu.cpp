/*
 * Factorises a sparse matrix into L and U in a fixed order and solves with the factors.
 * analyzePattern comes first and sizes the arrays; factorize then refills them for new values on
 * the same pattern, and solve uses the last successful factors. L has a unit diagonal that is not
 * stored, and U's diagonal is in pivot.
 */
#include "physics/SymmetricPatternLu.h"

#include <Eigen/OrderingMethods>

#include <algorithm>
#include <cmath>

namespace {

// The binary search needs sorted row indexes within the column. It does not check that the entry
// exists, which the symmetric pattern has to guarantee.
int slotOf(const Eigen::SparseMatrix<double>& m, int row, int col) {
    const int* inner = m.innerIndexPtr();
    const int* begin = inner + m.outerIndexPtr()[col];
    const int* end = inner + m.outerIndexPtr()[col + 1];
    return int(std::lower_bound(begin, end, row) - inner);
}

} // namespace

void SymmetricPatternLu::analyzePattern(const Eigen::SparseMatrix<double>& matrix) {
    size = int(matrix.rows());
    Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> permutation;
    Eigen::AMDOrdering<int>()(matrix, permutation); // the new order of the old indexes
    order.assign(permutation.indices().data(), permutation.indices().data() + size);
    std::vector<int> newOf(size);
    for (int k = 0; k < size; ++k)
        newOf[order[k]] = k;
    // The entries of each ordered column above the diagonal, with their slots both ways.
    entryStart.assign(size + 1, 0);
    entries.clear();
    diagonalSlot.assign(size, 0);
    for (int k = 0; k < size; ++k) {
        entryStart[k] = int(entries.size());
        const int col = order[k];
        for (Eigen::SparseMatrix<double>::InnerIterator it(matrix, col); it; ++it) {
            // Each off-diagonal pair is stored once, at the later of its two columns, with the
            // slots of both values. Its mirror image, with row > k, is skipped.
            const int row = newOf[it.index()];
            if (row < k)
                entries.push_back({row, int(&it.value() - matrix.valuePtr()),
                                   slotOf(matrix, col, int(it.index()))});
            else if (row == k)
                diagonalSlot[k] = int(&it.value() - matrix.valuePtr());
        }
    }
    entryStart[size] = int(entries.size());
    // Elimination tree and the number of entries in each column of L.
    parent.assign(size, -1);
    count.assign(size, 0);
    tags.assign(size, 0);
    for (int k = 0; k < size; ++k) {
        // Tagging k itself ends each climb at k at the latest. A climb also ends at a node already
        // seen for this k, so each node counts once for row k.
        tags[k] = k;
        for (int e = entryStart[k]; e < entryStart[k + 1]; ++e)
            for (int i = entries[e].row; tags[i] != k; i = parent[i]) {
                if (parent[i] == -1)
                    parent[i] = k;
                ++count[i];
                tags[i] = k;
            }
    }
    // Running sums of the counts: 2, 0, 1 give starts 0, 2, 2, 3.
    start.assign(size + 1, 0);
    for (int k = 0; k < size; ++k)
        start[k + 1] = start[k] + count[k];
    index.assign(start[size], 0);
    lower.assign(start[size], 0);
    upper.assign(start[size], 0);
    pivot.assign(size, 0);
    work.assign(size, 0);
    y.assign(size, 0);
    z.assign(size, 0);
    pattern.assign(size, 0);
}

// Reads the values through the stored slots, so the matrix must have exactly the pattern that was
// analysed. After a false return the factors are incomplete and must not be used by solve.
bool SymmetricPatternLu::factorize(const Eigen::SparseMatrix<double>& matrix) {
    const double* a = matrix.valuePtr();
    std::fill(y.begin(), y.end(), 0.0);
    std::fill(z.begin(), z.end(), 0.0);
    for (int k = 0; k < size; ++k) {
        // The pattern of row k of L (= column k of U), in topological order, from the tree.
        int top = size;
        tags[k] = k;
        // From here count[k] is the number of entries filled so far in column k, which grows as
        // later rows are reached.
        count[k] = 0;
        for (int e = entryStart[k]; e < entryStart[k + 1]; ++e) {
            int i = entries[e].row;
            y[i] += a[entries[e].upper];
            z[i] += a[entries[e].lower];
            int length = 0;
            for (; tags[i] != k; i = parent[i]) {
                pattern[length++] = i;
                tags[i] = k;
            }
            // The climb ran from descendant to ancestor; popping it backwards onto the front of
            // the stack keeps that order, so a column is used before those that depend on it.
            while (length > 0)
                pattern[--top] = pattern[--length];
        }
        // Column k of U by forward substitution with L, row k of L with U, both at once.
        double d = a[diagonalSlot[k]];
        for (; top < size; ++top) {
            const int i = pattern[top];
            // All earlier columns have been applied, so y[i] is final. Just l is divided, as the
            // pivots belong to U. For rows (4, 2) and (1, 3) in natural order, u = 2, l = 1 / 4
            // and the second pivot is 3 - 0.25 * 2 = 2.5.
            const double u = y[i], l = z[i] / pivot[i];
            // Cleared at once, so that the next k gathers its values from zero.
            y[i] = z[i] = 0;
            const int end = start[i] + count[i];
            int p = start[i];
            for (; p < end; ++p) {
                y[index[p]] -= lower[p] * u;
                z[index[p]] -= upper[p] * l;
            }
            d -= l * u;
            index[p] = k;
            lower[p] = l;
            upper[p] = u;
            ++count[i];
        }
        // Without pivoting there is no other row to turn to, so the factorisation stops here.
        if (d == 0 || !std::isfinite(d))
            return false;
        pivot[k] = d;
    }
    return true;
}

void SymmetricPatternLu::solve(Eigen::VectorXd& x) const {
    for (int k = 0; k < size; ++k)
        work[k] = x[order[k]];
    // Forward with L by columns: a finished value is subtracted from the rows below it.
    for (int j = 0; j < size; ++j) {
        const double v = work[j];
        for (int p = start[j]; p < start[j + 1]; ++p)
            work[index[p]] -= lower[p] * v;
    }
    // Backward with U by rows: the later unknowns are already known when row j gathers them, and
    // the pivot divides last.
    for (int j = size - 1; j >= 0; --j) {
        double v = work[j];
        for (int p = start[j]; p < start[j + 1]; ++p)
            v -= upper[p] * work[index[p]];
        work[j] = v / pivot[j];
    }
    for (int k = 0; k < size; ++k)
        x[order[k]] = work[k];
}
