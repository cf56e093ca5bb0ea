#pragma once

#include <Eigen/SparseCore>

#include <vector>

// LU factorisation without pivoting of a sparse matrix whose pattern is symmetric (its values
// need not be), for the diagonally dominant systems of the solver. The fill-reducing ordering
// and the pattern of the factors are found once per pattern (approximate minimum degree and
// the elimination tree); L and U share that pattern, so each factorisation is one up-looking
// pass like a sparse Cholesky, with no pivot search and no dynamic memory.
class SymmetricPatternLu {
public:
    // The matrix must be compressed, column-major, with every diagonal entry present.
    void analyzePattern(const Eigen::SparseMatrix<double>& matrix);
    // False when a pivot is zero or not finite.
    bool factorize(const Eigen::SparseMatrix<double>& matrix);
    // Solves in place.
    void solve(Eigen::VectorXd& x) const;

private:
    struct Entry {
        int row;   // in the ordering
        int upper; // slot of A(row, k) in the value array of the matrix
        int lower; // slot of A(k, row)
    };
    int size = 0;
    std::vector<int> order;      // order[new] = old
    std::vector<int> entryStart; // per column k of the ordered matrix: its entries above k
    std::vector<Entry> entries;
    std::vector<int> diagonalSlot;
    std::vector<int> parent;              // elimination tree
    std::vector<int> start, count, index; // pattern of L (by columns) = pattern of U (by rows)
    std::vector<double> lower, upper, pivot;
    mutable std::vector<double> work;
    std::vector<double> y, z;
    std::vector<int> tags, pattern;
};
