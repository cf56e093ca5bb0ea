#pragma once

#include "physics/SymmetricPatternLu.h"

#include <Eigen/Dense>
#include <Eigen/IterativeLinearSolvers>
#include <Eigen/SparseCore>

// Solves the Newton systems of the solver. Factorising is the dear part, and the Jacobian
// changes little from one iteration (or time step) to the next: an older factor serves as the
// preconditioner of GMRES, and a new one is made only when GMRES needs too many iterations.
// The factor is the complete LU (the meshes of a plane, whose factor stays small), or for the
// meshes of a box, whose complete factor fills in far more, an incomplete LU with a threshold
// (ILUT: Saad 1994, Numer. Linear Algebra Appl. 1(4), 387-402) behind more GMRES iterations.
class JacobianSolver {
public:
    enum class Factor { Complete, Incomplete };
    explicit JacobianSolver(double relativeTolerance, Factor kind = Factor::Complete)
        : tolerance(relativeTolerance), factorKind(kind),
          krylovLimit(kind == Factor::Complete ? maxKrylov : maxIncompleteKrylov),
          refactorLimit(kind == Factor::Complete ? refactorAfter : incompleteRefactorAfter) {}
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
    // The same for the incomplete factor, and its fill and drop tolerance.
    static constexpr int maxIncompleteKrylov = 60, incompleteRefactorAfter = 25;
    static constexpr int incompleteFill = 10;
    static constexpr double incompleteDrop = 1e-4;

private:
    bool factorize(const Eigen::SparseMatrix<double>& matrix);
    int gmres(const Eigen::SparseMatrix<double>& matrix, const Eigen::VectorXd& rhs,
              Eigen::VectorXd& x);

    void precondition(Eigen::VectorXd& x) const;

    double tolerance;
    Factor factorKind;
    int krylovLimit, refactorLimit;
    SymmetricPatternLu factor;
    Eigen::IncompleteLUT<double> incomplete;
    bool valid = false; // the factor belongs to this pattern
    bool fresh = false; // the factor was made from the matrix being solved
    bool refactorNext = false;
    long factorCount = 0;
    Eigen::MatrixXd basis, preconditioned; // Krylov vectors and their preconditioned images
};
