// Fixture of the load-case and phasing tests: the model fixture (decoding
// block, kernel zone, dictionary, console) with the base open in a private
// directory, and this folder's commands CHARG and PHASAGE in its table.
#pragma once

#include <string>
#include <vector>

#include "../Modele/MODELE_ESSAI.hpp"
#include "../Resu/ResuBase.hpp"
#include <cmath>
#include <map>

#include "ChgPhasSurch/CHGPHAS_DEF_CHARGE_PHASAGE.hpp"
#include "ChgPhasSurch/CHGPHAS_EXECUTE_MOD.hpp"
#include "ChgPhasSurch/CHG_ACTIVATION_MOD.hpp"
#include "ChgPhasSurch/CHG_INSTALLER_MOD.hpp"
#include "ChgPhasSurch/QOR_CHGPHS_STR_MOD.hpp"
#include "BD/BD_ECRIRE_LIRE_STR_BD_MOD.hpp"
#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"

namespace essai_chgphas {

using essai_modele::compter;

// A stand-in for the materials, in place of their subsystem: each bar's entry
// of the per-bar list, and one concrete (material 7) whose modulus grows
// with its age t (days) as E(t) = E28 t / (4 + 0.85 t) (E28 beyond 28 days
// and for an undefined age).
struct Materiaux {
  std::map<std::int32_t, MDL_VOISINS_MOD::MateriauBarre> barres;
  double E28 = 30000.0, nu_beton = 0.2, ro_beton = 25.0, alpha_beton = 1e-5;
  int chargements = 0;
  double E_age(double t) const {
    if (t <= 0 || t >= 28 || t == CHG_ACTIVATION_MOD::AGE_INDEFINI) return E28;
    return E28 * t / (4.0 + 0.85 * t);
  }
  void installer() {
    auto& v = MDL_VOISINS_MOD::VOISINS();
    v.MAT_LECT_MATERIAU_BAR.installer([this](int mode, std::int32_t b, MDL_VOISINS_MOD::MateriauBarre& m, int& ier) {
      auto it = barres.find(b);
      if (it == barres.end()) {
        ier = mode == 0 ? 2 : 4;
        return;
      }
      if (mode == 0)
        m = it->second;
      else
        it->second = m;
    });
    v.MAT_TAB_PHASAGE_CHARGER.installer([this](int& ier) {
      ++chargements;
      ier = 0;
    });
    v.MAT_TAB_PHASAGE_VIDER.installer([] {});
    auto module = [this](std::int32_t mat, double t, double, double& E, double& Nu, double& Ro, double& Temp, int& ier) {
      if (mat != 7) {
        ier = 2;
        return;
      }
      E = E_age(t), Nu = nu_beton, Ro = ro_beton, Temp = alpha_beton;
    };
    v.MAT_MODULE_PHASAGE.installer([module](std::int32_t mat, double t, double t0, double& E, double& Nu, double& Ro,
                                            double& Temp, int& lr, int& lf, int& ier) {
      lr = lf = 0;
      module(mat, t, t0, E, Nu, Ro, Temp, ier);
    });
    v.MAT_MAJ_CONSTANTES_MATERIAU.installer(module);
  }
  // Constants of its own for bars 1..n (material 0, no age).
  void constantes(int n, double E, double nu, double ro, double alpha) {
    for (int b = 1; b <= n; ++b) barres[b] = {0, E, nu, ro, alpha, 0.0, CHG_ACTIVATION_MOD::AGE_INDEFINI};
  }
};

class Chgphas : public essai_modele::Modele {
 protected:
  qor_test_resu::BaseEssai base;
  Materiaux materiaux;

  void SetUp() override {
    Modele::SetUp();
    base.ouvrir(8192);
    const auto t = CHGPHAS_DEF_MOD::CHG_TABLE_COMMANDES();
    autres.assign(t.begin(), t.end());
    CHG_INSTALLER_MOD::CHG_INSTALLER();
    materiaux.installer();
  }
  void TearDown() override {
    base.fermer();
    BD_VOISINS_RESULTATS_MOD::BD_VOISINS_RESULTATS_DESINSTALLER();
    Modele::TearDown();
  }

  // As a run does before its cases: the structure saved in "+k" and read
  // back into a fresh kernel zone (its study points then hold values).
  void preparer_calcul() {
    namespace S = BD_ECRIRE_LIRE_STR_BD_MOD;
    int ier = 0;
    S::QOR_ECRIRELIRE_STRUCTURE_BD(0, VA(), KA(), WB(), KB(), ier);
    ASSERT_EQ(ier, 0);
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(noyau.nb_octets()), 1, KB(), ier);
    ASSERT_EQ(ier, 0);
    S::QOR_ECRIRELIRE_STRUCTURE_BD(17, VA(), KA(), WB(), KB(), ier);
    ASSERT_EQ(ier, 0);
  }

  // Executes load case (phase false) or phase `numero`; etat in/out as the
  // executor's; returns its status and what it wrote on the console.
  int executer_cas(int numero, bool phase, int& etat, std::string* sortie = nullptr) {
    bool modifiee = false;
    std::string titre;
    int ier = -1;
    ::testing::internal::CaptureStdout();
    CHGPHAS_EXECUTE_MOD::CHGPHAS_EXECUTER_CHARGE_PHASAGE(numero, phase, etat, modifiee, titre, CAR_MOD::CAR, VA(), KA(),
                                                        WB(), WB(), KB(), ier);
    const std::string s = ::testing::internal::GetCapturedStdout();
    if (sortie) *sortie = s;
    return ier;
  }
  // Kernel results of the last solution.
  std::vector<double> reaction(int appui) {
    std::vector<double> r(std::size_t(MDL_MODELE_MOD::MDL_NB_DDL));
    int ier = 0;
    QRN_NOYAU_COMPATIBILITE::QRN_LECT_EFFETS_APPUI(0, appui, r, WB(), KB(), ier);
    return r;
  }
  std::vector<double> deplacement(int noeud) {
    std::vector<double> d(std::size_t(MDL_MODELE_MOD::MDL_NB_DDL));
    int ier = 0;
    QRN_NOYAU_COMPATIBILITE::QRN_LECT_DEPLA_NOEUD(noeud, d, WB(), KB(), ier);
    return d;
  }
  // Forces (bar axes) at study point p.
  std::vector<double> efforts(int p) {
    const std::size_t n = std::size_t(MDL_MODELE_MOD::MDL_NB_DDL);
    std::vector<double> f(n), d(n);
    int barre = 0, type = 0, ier = 0;
    double x = 0;
    QRN_NOYAU_COMPATIBILITE::QRN_LECT_EFFETS_PTE(p, 1, 1, barre, x, type, f, d, WB(), KB(), ier);
    return f;
  }

  // The stored record of a load case (phase false) or phase.
  QOR_CHGPHS_STR_MOD::CHGPHS0_STR lire(int numero, bool phase, bool* existe = nullptr) {
    QOR_CHGPHS_STR_MOD::CHGPHS0_STR r;
    bool e = false;
    int ier = -1;
    QOR_CHGPHS_STR_MOD::CHGPHS_STR_LIRE_EN_BD(r, numero, phase, e, ier);
    EXPECT_EQ(ier, 0);
    if (existe) *existe = e;
    return r;
  }
  // Word codes of a stored record, in order.
  std::vector<int> mots(int numero, bool phase) {
    const auto r = lire(numero, phase);
    std::vector<int> m;
    for (int i = 0; i < r.NB_INSTR1; ++i) m.push_back((*r.TAB_STR1)[std::size_t(i)].PARAM[0]);
    return m;
  }
  const QOR_CHGPHS_STR_MOD::CHGPHS1_STR& instr(const QOR_CHGPHS_STR_MOD::CHGPHS0_STR& r, int i) {
    return (*r.TAB_STR1)[std::size_t(i - 1)];
  }
};

}  // namespace essai_chgphas
