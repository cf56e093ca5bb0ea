#pragma once

#include "physics/SymmetricPatternLu.h"

#include <Eigen/Dense>
#include <Eigen/SparseCore>

// Solves the Newton systems of the solver. Factorising is the dear part, and the Jacobian
// changes little from one iteration (or time step) to the next: an older factor serves as the
// preconditioner of GMRES, and a new one is made only when GMRES needs too many iterations.
class JacobianSolver {
public:
    explicit JacobianSolver(double relativeTolerance) : tolerance(relativeTolerance) {}
    // A new pattern (a new mesh): the next solve factorises.
    void analyzePattern(const Eigen::SparseMatrix<double>& matrix);
    // Solves matrix x = rhs to a residual of `tolerance` x |rhs|; false when the matrix cannot
    // be factorised.
    bool solve(const Eigen::SparseMatrix<double>& matrix, const Eigen::VectorXd& rhs,
               Eigen::VectorXd& x);
    // The next solve factorises (after a failed time step).
    void invalidate() {
        fresh = false;
        valid = false;
    }
    long factorizations() const { return factorCount; }

    static constexpr int maxKrylov = 12;    // GMRES iterations before a new factor is made
    static constexpr int refactorAfter = 5; // more than this: factorise for the next solve

private:
    bool factorize(const Eigen::SparseMatrix<double>& matrix);
    int gmres(const Eigen::SparseMatrix<double>& matrix, const Eigen::VectorXd& rhs,
              Eigen::VectorXd& x);

    double tolerance;
    SymmetricPatternLu factor;
    bool valid = false; // the factor belongs to this pattern
    bool fresh = false; // the factor was made from the matrix being solved
    bool refactorNext = false;
    long factorCount = 0;
    Eigen::MatrixXd basis, preconditioned; // Krylov vectors and their preconditioned images
};
