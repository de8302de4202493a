// Requests made on several threads at once, each thread on its own copy of
// the engine's state (TRQ_EFF_COPIER_ETAT, bound by TRQ_T_LIAISON): each
// thread re-values its deck's surface, selects loadings and stores codes in
// its register while the others do the same, and gets the bits of the same
// requests made alone; the state copied from is left as it was. LM1 on the
// moment line of a simple span is checked against its closed form.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <thread>
#include <vector>

#include "Dormel/TRQ_CHT.hpp"
#include "Dormel/TRQ_EFF.hpp"
#include "Dormel/TRQ_INI_INITIALISER.hpp"
#include "Dormel/TRQ_TAB.hpp"
#include "outils_dormel.hpp"

using namespace TRQ_EFF;
using outils_dormel::Codes;
using outils_dormel::Table;

namespace {

constexpr double L = 20.0, PAS = 0.1, LARGEUR = 3.0;
// The loadings: A(l), Bc and LM1 (numbers 1 to 3), and 4, a fatigue model
// the engine does not compute (5190).
constexpr std::array<int, 4> CODES{5010, 1020, 6010, 6050};

// Surface NUM of deck 1 valued with the moment line of section s of the span
// (a grid of step PAS; s on a node).
void LigneMoment(double s, int NUM = 1) {
  const int n = int(L / PAS + 0.5) + 1;
  std::vector<double> z(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double x = i * PAS;
    z[std::size_t(i)] = x <= s ? x * (L - s) / L : s * (L - x) / L;
  }
  TRQ_TAB::TRQ_T_TABLIER* t = nullptr;
  TRQ_TAB::TAB_DONNER_TABLIER(1, t);
  TRQ_INF_SI::TRQ_T_SI* si = nullptr;
  TRQ_TAB::TAB_DONNER_SI(*t, NUM, si);
  ASSERT_NE(si, nullptr);
  TRQ_INF_SI::INF_LI_CST_VALUER(*si, Table(n, {z}), t->X_ORIGINE, t->Y_MIN, t->Y_MAX, nullptr, PAS);
}

// Loading k + 1 of CODES[k] on the deck's zone, in bridge and traffic class 1.
void Definir(std::size_t k) {
  TRQ_CHT::TRQ_CHT_DEFINITION d;
  d.OPT_Y_ZC = Table(2, {{0.0, LARGEUR}});
  d.NB_VOIES_CHARGEES = 0;
  TRQ_CHT::TRQ_CHT_DEFINIR_CHARGEMENT(int(k + 1), CODES[k], d);
  TRQ_CHT::TRQ_CHT_MODIFICATION m;
  m.CLASSE_PONT = 1;
  m.CLASSE_TRAFIC = 1;
  TRQ_CHT::TRQ_CHT_MODIFIER_CHARGEMENT(m);
}

// Deck 1 of one 3 m zone with surfaces 1 (the line at s0) and 2 (the line
// at mid-span, for the concomitants), and the loadings of CODES in bridge
// and traffic class 1.
void Poser(double s0) {
  TRQ_INI_INITIALISER::TRQ_INI_INITIALISER_DORMEL();
  TRQ_TAB::TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, 0.0, LARGEUR);
  TRQ_TAB::TRQ_TAB_AJOUTER_SI(1);
  TRQ_TAB::TRQ_TAB_AJOUTER_SI(2);
  LigneMoment(s0, 1);
  LigneMoment(L / 2, 2);
  for (std::size_t k = 0; k < CODES.size(); ++k) Definir(k);
}

// What the requests of one section give, loading by loading: the extremes,
// the concomitants on surface 2, the register's codes.
struct Resultat {
  std::array<std::uint64_t, 4> bits{};
  std::vector<int> codes;
  bool operator==(const Resultat&) const = default;
};
using Resultats = std::array<Resultat, CODES.size()>;

// Surface 1 valued at s, then every loading's requests, on the calling
// thread's state; the refused loading defined again first (a failed loading
// stays failed, without a new code).
Resultats Calculer(TRQ_T_CONTEXTE& c, double s) {
  LigneMoment(s, 1);
  Resultats r;
  for (std::size_t k = 0; k < CODES.size(); ++k) {
    if (k + 1 == CODES.size()) Definir(k);
    std::array<double, 4> v{};
    TRQ_EFF_CALCULER_EFFET(c, v[0], v[1], int(k + 1), 1);
    r[k].codes = Codes();
    TRQ_EFF_CALCULER_EFFET_CONCOMITANT(c, v[2], v[3], 2);
    for (std::size_t i = 0; i < v.size(); ++i) r[k].bits[i] = std::bit_cast<std::uint64_t>(v[i]);
  }
  return r;
}

// LM1 at section s in class 1 on one 3 m lane: the tandem's two axles of
// 300, 1.2 m apart, the second on the gentler slope; the UDL 9 x 3 over the
// whole line (area s (L - s) / 2). An axle on the kink spreads over its
// 0.40 m contact (half-length a = 0.2): its mean ordinate is a / 4 below
// the peak (the two slopes add up to 1); at mid-span the axles stand 0.6 m
// either side of the kink, their contacts on straight parts. Valid where the
// axle on the kink is the best place (the steeper slope over four times the
// gentler one, or mid-span).
double LM1(double s) {
  const double eta = s * (L - s) / L, pente = std::min(s, L - s) / L, a = 0.2;
  const double perte = s == L / 2 ? 0.0 : a / 4;
  return 300.0 * (2 * eta - 1.2 * pente - perte) + 9.0 * LARGEUR * s * (L - s) / 2;
}

using TRQ_EFF_FILS = outils_dormel::MoteurDormel;

TEST_F(TRQ_EFF_FILS, ChaqueFilSurSaCopieDonneLesBitsDuFilSeul) {
  const std::vector<double> sections{4.0, 6.0, 8.0, 10.0, 13.0, 15.0};
  // Alone, on the engine's own state.
  Poser(L / 2);
  TRQ_T_CONTEXTE seul;
  std::vector<Resultats> attendus;
  for (const double s : sections) {
    attendus.push_back(Calculer(seul, s));
    if (s != 8.0 && s != 13.0) {
      EXPECT_NEAR(std::bit_cast<double>(attendus.back()[2].bits[0]), LM1(s), 1e-9 * LM1(s)) << s;
    }
    for (std::size_t k = 0; k + 1 < CODES.size(); ++k) EXPECT_TRUE(attendus.back()[k].codes.empty()) << s;
    EXPECT_EQ(attendus.back()[3].codes, std::vector<int>{5190}) << s;
  }
  // The state afresh, its section at 10 m, copied for four threads; each
  // computes every section in its own order, several times over.
  Poser(L / 2);
  constexpr std::size_t NF = 4, TOURS = 3;
  std::vector<TRQ_T_CONTEXTE> contextes(NF);
  for (TRQ_T_CONTEXTE& c : contextes) {
    c.ETAT = std::make_unique<TRQ_T_ETAT>();
    TRQ_EFF_COPIER_ETAT(*c.ETAT);
  }
  std::vector<std::vector<Resultats>> obtenus(NF, std::vector<Resultats>(sections.size()));
  {
    std::vector<std::jthread> fils;
    for (std::size_t t = 0; t < NF; ++t)
      fils.emplace_back([&, t] {
        const TRQ_T_LIAISON liaison(contextes[t]);
        for (std::size_t tour = 0; tour < TOURS; ++tour)
          for (std::size_t i = 0; i < sections.size(); ++i) {
            const std::size_t j = (i + t * 2 + tour) % sections.size();
            const Resultats r = Calculer(contextes[t], sections[j]);
            if (tour == 0) obtenus[t][j] = r;
            else if (!(r == obtenus[t][j])) obtenus[t][j] = {};  // shows as a difference below
          }
      });
  }
  for (std::size_t t = 0; t < NF; ++t)
    for (std::size_t j = 0; j < sections.size(); ++j)
      for (std::size_t k = 0; k < CODES.size(); ++k) {
        EXPECT_EQ(obtenus[t][j][k].bits, attendus[j][k].bits) << "fil " << t << " section " << sections[j] << " code " << CODES[k];
        EXPECT_EQ(obtenus[t][j][k].codes, attendus[j][k].codes) << "fil " << t << " section " << sections[j];
      }
  // The state copied from: its register empty, its current loading the last
  // defined, its surface still the line at 10 m (section 3, LM1).
  EXPECT_TRUE(Codes().empty());
  ASSERT_NE(TRQ_CHT::CHT_DONNER_CHARGEMENT(), nullptr);
  EXPECT_EQ(TRQ_CHT::CHT_DONNER_CHARGEMENT()->NUMERO, int(CODES.size()));
  double mx = 0, mn = 0;
  TRQ_EFF_CALCULER_EFFET(seul, mx, mn, 3, 1);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(mx), attendus[3][2].bits[0]);
}

TEST_F(TRQ_EFF_FILS, LeRegistreEtLeChargementSontCeuxDuFilLie) {
  Poser(L / 2);
  TRQ_T_CONTEXTE c;
  c.ETAT = std::make_unique<TRQ_T_ETAT>();
  TRQ_EFF_COPIER_ETAT(*c.ETAT);
  TRQ_CHT::TRQ_CHT_SELECTIONNER_CHARGEMENT(1);
  {
    // A refused request on the bound copy: its code in the copy's register,
    // its loading the copy's current one.
    const TRQ_T_LIAISON liaison(c);
    double mx = 0, mn = 0;
    TRQ_EFF_CALCULER_EFFET(c, mx, mn, 4, 1);
    EXPECT_EQ(Codes(), std::vector<int>{5190});
    EXPECT_EQ(TRQ_CHT::CHT_DONNER_CHARGEMENT()->NUMERO, 4);
  }
  // Unbound: the engine's own register and loading, untouched.
  EXPECT_TRUE(Codes().empty());
  EXPECT_EQ(TRQ_CHT::CHT_DONNER_CHARGEMENT()->NUMERO, 1);
  EXPECT_EQ(c.ETAT->REGISTRE.NB, 1);
  // A context without a state of its own binds nothing.
  TRQ_T_CONTEXTE sans;
  const TRQ_T_LIAISON rien(sans);
  double mx = 0, mn = 0;
  TRQ_EFF_CALCULER_EFFET(sans, mx, mn, 4, 1);
  EXPECT_EQ(Codes(), std::vector<int>{5190});
  EXPECT_EQ(c.ETAT->REGISTRE.NB, 1);
}

}  // namespace
