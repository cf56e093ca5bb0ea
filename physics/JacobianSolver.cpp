/*
 * Solves a linear system by GMRES preconditioned with a kept factor, which may come from an
 * earlier matrix. The solve tries that factor first and makes a new one when none is valid, GMRES
 * fails, or the previous solve was flagged as slow. The pattern must be analysed beforehand, as
 * that step also sizes the Krylov storage GMRES fills.
 */
#include "physics/JacobianSolver.h"

#include <cmath>

void JacobianSolver::analyzePattern(const Eigen::SparseMatrix<double>& matrix) {
    if (factorKind == Factor::Complete)
        factor.analyzePattern(matrix);
    valid = false;
    fresh = false;
    // One column more than the iteration limit, since step j writes vector j + 1.
    basis.resize(matrix.rows(), krylovLimit + 1);
    preconditioned.resize(matrix.rows(), krylovLimit);
}

bool JacobianSolver::factorize(const Eigen::SparseMatrix<double>& matrix) {
    ++factorCount;
    refactorNext = false;
    if (factorKind == Factor::Complete) {
        valid = factor.factorize(matrix);
        return valid;
    }
    incomplete.setFillfactor(incompleteFill);
    incomplete.setDroptol(incompleteDrop);
    incomplete.compute(matrix);
    valid = incomplete.info() == Eigen::Success;
    return valid;
}

void JacobianSolver::precondition(Eigen::VectorXd& x) const {
    if (factorKind == Factor::Complete)
        factor.solve(x);
    else
        x = incomplete.solve(x).eval();
}

bool JacobianSolver::solve(const Eigen::SparseMatrix<double>& matrix, const Eigen::VectorXd& rhs,
                           Eigen::VectorXd& x) {
    if (valid && !refactorNext) {
        const int iterations = gmres(matrix, rhs, x);
        if (iterations >= 0) {
            // This answer stands; only the next solve pays for a new factor. With the complete
            // factor, 5 iterations keep it and 6 replace it.
            refactorNext = iterations > refactorLimit;
            return true;
        }
    }
    if (!factorize(matrix))
        return false;
    if (factorKind == Factor::Incomplete)
        return gmres(matrix, rhs, x) >= 0;
    // A new complete factor solves directly, in place, without GMRES.
    x = rhs;
    factor.solve(x);
    return x.allFinite();
}

// Right-preconditioned GMRES from x = 0: the number of iterations, or -1 when it did not reach
// the tolerance within the Krylov limit of the factor's kind.
int JacobianSolver::gmres(const Eigen::SparseMatrix<double>& matrix, const Eigen::VectorXd& rhs,
                          Eigen::VectorXd& x) {
    const double beta = rhs.norm();
    x.setZero(rhs.size());
    if (beta == 0)
        return 0;
    Eigen::MatrixXd hessenberg = Eigen::MatrixXd::Zero(krylovLimit + 1, krylovLimit);
    Eigen::VectorXd g = Eigen::VectorXd::Zero(krylovLimit + 1), cs(krylovLimit), sn(krylovLimit);
    g[0] = beta;
    basis.col(0) = rhs / beta;
    for (int j = 0; j < krylovLimit; ++j) {
        Eigen::VectorXd z = basis.col(j);
        precondition(z);
        // Kept so that x can be combined from these columns without another preconditioner solve.
        preconditioned.col(j) = z;
        Eigen::VectorXd w = matrix * z;
        for (int i = 0; i <= j; ++i) {
            hessenberg(i, j) = basis.col(i).dot(w);
            w -= hessenberg(i, j) * basis.col(i);
        }
        hessenberg(j + 1, j) = w.norm();
        if (hessenberg(j + 1, j) > 0)
            basis.col(j + 1) = w / hessenberg(j + 1, j);
        // Earlier rotations bring the new column up to date before its own rotation clears the
        // subdiagonal entry.
        for (int i = 0; i < j; ++i) {
            const double t = cs[i] * hessenberg(i, j) + sn[i] * hessenberg(i + 1, j);
            hessenberg(i + 1, j) = -sn[i] * hessenberg(i, j) + cs[i] * hessenberg(i + 1, j);
            hessenberg(i, j) = t;
        }
        const double r = std::hypot(hessenberg(j, j), hessenberg(j + 1, j));
        // Written negated so that NaN is caught along with zero.
        if (!(r > 0))
            return -1;
        cs[j] = hessenberg(j, j) / r;
        sn[j] = hessenberg(j + 1, j) / r;
        hessenberg(j, j) = r;
        hessenberg(j + 1, j) = 0;
        g[j + 1] = -sn[j] * g[j];
        g[j] *= cs[j];
        // The residual norm, known without forming x: each step multiplies it by |sn|, so sn = 0.1
        // three times leaves beta / 1000.
        if (std::abs(g[j + 1]) <= tolerance * beta) {
            const Eigen::VectorXd y = hessenberg.topLeftCorner(j + 1, j + 1)
                                          .triangularView<Eigen::Upper>()
                                          .solve(g.head(j + 1));
            x = preconditioned.leftCols(j + 1) * y;
            return x.allFinite() ? j + 1 : -1;
        }
    }
    return -1;
}
