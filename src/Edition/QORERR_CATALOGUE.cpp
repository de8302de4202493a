// The message texts. Fields: {P10} parameter I10, {S10} status value I10,
// {N10} minus the status value, {K11}/{K12} kind word of the parameter,
// {T} the caller's text, {V5} the database engine's last code, {R} the line
// of unlisted numbers; "\n" starts a new line. Texts are exactly as the
// program prints them (UTF-8 here, Windows-1252 once printed).
#include "Edition/QORERR_CATALOGUE.hpp"

#include <algorithm>
#include <vector>

namespace QORERR_CATALOGUE {
namespace {

constexpr int TOUS_MIN = INT_MIN, TOUS_MAX = INT_MAX;
constexpr int ATT = 1, ERR = 2;  // explicit severities

// Any parameter, any status.
constexpr Entree M(int n, const char* f, int sev = 0) { return {n, TOUS_MIN, TOUS_MAX, TOUS_MIN, TOUS_MAX, sev, f}; }
// Parameter p (or p1..p2).
constexpr Entree P(int n, int p, const char* f, int sev = 0) { return {n, p, p, TOUS_MIN, TOUS_MAX, sev, f}; }
constexpr Entree PR(int n, int p1, int p2, const char* f, int sev = 0) { return {n, p1, p2, TOUS_MIN, TOUS_MAX, sev, f}; }
// Status value s (or s1..s2).
constexpr Entree S(int n, int s, const char* f, int sev = 0) { return {n, TOUS_MIN, TOUS_MAX, s, s, sev, f}; }
constexpr Entree SR(int n, int s1, int s2, const char* f, int sev = 0) { return {n, TOUS_MIN, TOUS_MAX, s1, s2, sev, f}; }
// Parameter p and status s (or s1..s2).
constexpr Entree PS(int n, int p, int s, const char* f, int sev = 0) { return {n, p, p, s, s, sev, f}; }
constexpr Entree PSR(int n, int p, int s1, int s2, const char* f, int sev = 0) { return {n, p, p, s1, s2, sev, f}; }

#define SECONDAIRE "erreur : espace memoire insuffisant (zone : secondaire)"
#define PRIMAIRE "erreur : espace memoire insuffisant (zone primaire)"
#define CARINSUF "erreur : espace memoire caractere car() insuffisant"
#define MEMINSUF "erreur : memoire insuffisante"
#define BDLE "erreur : ecriture/lecture dans la base de donnees"
#define BDLE2 "erreur : lecture/ecriture en base de donnees"

const Entree TABLE[] = {
#include "Edition/QORERR_TEXTES.inc"
};

std::vector<Entree> TRIER() {
  std::vector<Entree> v(std::begin(TABLE), std::end(TABLE));
  std::stable_sort(v.begin(), v.end(), [](const Entree& a, const Entree& b) { return a.numero < b.numero; });
  return v;
}

const std::vector<Entree>& TRIEE() {
  static const std::vector<Entree> t = TRIER();
  return t;
}

}  // namespace

std::span<const Entree> ENTREES(int numero) {
  const auto& t = TRIEE();
  auto [a, b] = std::equal_range(t.begin(), t.end(), Entree{numero, 0, 0, 0, 0, 0, nullptr},
                                 [](const Entree& x, const Entree& y) { return x.numero < y.numero; });
  return {t.data() + (a - t.begin()), size_t(b - a)};
}

std::span<const Entree> TOUTES() { return TRIEE(); }

}  // namespace QORERR_CATALOGUE
