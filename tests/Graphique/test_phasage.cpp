// The phasing display replays three stored phasings (3 continues 2, which
// continues 1) on a three-span beam: after every step the bars and supports
// shown are exactly those the records have activated so far, loads drawn
// go to the drawing list, dates, ranks and states stop where they must; the
// display's table grows when a continuation needs a row; the load-case
// display writes its legends and records. Lines are also decoded as typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../ChgPhasSurch/ESSAI_CHGPHAS.hpp"
#include "Base/QOR_MOTS_CLES.hpp"
#include "ChgPhasSurch/CHGPHAS_CLASSE_ETAT.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_VISU_PHASAGE_MOD.hpp"
#include "LECTEUR_ESSAI.hpp"
#include "SORTIE_ESSAI.hpp"

namespace {

namespace V = DS1_VISU_PHASAGE_MOD;
using essai_sortie::SortieEssai;

// The drawing views as the displays see them: the phasing digit of each
// object, the drawing list, the echo lines and legends.
class EnvEssai : public DS1_ENVIRONNEMENT_PHASAGE {
 public:
  DS1_CONTEXTE_CHARGES ctx;
  std::map<int, int> barres, appuis, cables;  // object -> phasing digit
  std::vector<std::vector<double>> enregs;
  std::vector<std::string> echos, legendes;
  int redessins = 0, effacements = 0, menus = 0, structures = 0;
  bool plein = false;
  std::set<int> barres_dessinees, appuis_dessines;  // shown at the last redraw

  DS1_CONTEXTE_CHARGES& CHARGES() override { return ctx; }
  static void MAJ(std::map<int, int>& t, int code, std::span<const double> l, int un, int zero, int trois,
                  int vieillir) {
    auto appliquer = [&](int& d) {
      if (code == un) d = 1;
      if (code == zero) d = 0;
      if (code == trois) d = 3;
      if (code == vieillir) d = d == 3 ? 1 : d == 2 ? 0 : d;
    };
    if (l.empty()) {
      for (auto& [o, d] : t) appliquer(d);
    } else {
      for (double o : l)
        if (t.count(int(o))) appliquer(t[int(o)]);
    }
  }
  void MAJ_BARRES(int code, std::span<const double> l) override { MAJ(barres, code, l, -10, -11, -12, -14); }
  void MAJ_CABLES(int code, std::span<const double> l) override { MAJ(cables, code, l, -10, -11, -12, -14); }
  void MAJ_APPUIS(int code, std::span<const double> l) override { MAJ(appuis, code, l, -7, -8, -9, -11); }
  void EFFACER_ECRAN() override { ++effacements; }
  void STRUCTURE_AU_DESSIN() override { ++structures; }
  // A step is drawn on an erased screen, never over the last one.
  void EFFACER_REDESSINER() override {
    ++redessins;
    barres_dessinees = montres(barres);
    appuis_dessines = montres(appuis);
  }
  void ECHO(std::string_view l) override { echos.emplace_back(l); }
  bool AJOUTER_ENREGISTREMENT(std::span<const double> m) override {
    if (plein) return false;
    enregs.emplace_back(m.begin(), m.end());
    return true;
  }
  void LEGENDE(int, int famille, std::int32_t n, int code, std::string_view t) override {
    legendes.push_back(std::to_string(famille) + " " + std::to_string(n) + " " + std::to_string(code) + " " +
                       std::string(t));
  }
  void MENU_RESULTATS_SUIVANT() override { ++menus; }
  // The objects shown (digit not 0).
  static std::set<int> montres(const std::map<int, int>& t) {
    std::set<int> s;
    for (auto [o, d] : t)
      if (d != 0) s.insert(o);
    return s;
  }
};

class Phasage : public essai_chgphas::Chgphas {
 protected:
  void SetUp() override {
    Chgphas::SetUp();
    ASSERT_EQ(executer("STRUCTURE 4 3 4\nOPTIONS PLAN\nNBPTE 40\nNOEUD\n1 0 0\n2 10 0\n3 20 0\n4 30 0\nBARRE\n"
                       "1 1 2\n2 2 3\n3 3 4\nCARAC\nTOUT SX 1 IZ 1 VY 0.5 WY 0.5\nAPPUI\n1 NOEUD 1 DX DY\n"
                       "2 NOEUD 2 DY\n3 NOEUD 3 DY\n4 NOEUD 4 DY\n"),
              "");
    definir("PHASAGE 1 'travee 1'\nACTIVER BARRE 1\nET ACTIVER APPUI 1, 2\nCHARG NOEUD 2 FY -10\nDATE 10\n"
            "ETAT 1 SAUVER\nFIN PHASAGE\n");
    env.ctx.sortie = &s;
    env.ctx.NOEUDS = noeuds;
    env.ctx.BARRES = bars;
    env.ctx.APPUIS = apps;
    env.ctx.NOEUD_APPUI = noeud_appui;
    env.ctx.RMX = rmx.data();
    env.ctx.TLE = tle.data();
    env.ctx.CFP = cfp.data();
    env.ctx.WB = WB();
    env.ctx.KB = KB();
    tle.fill(5.0);
    for (int i = 1; i <= 3; ++i) env.barres[i] = 1;
    for (int i = 1; i <= 4; ++i) env.appuis[i] = 1;
  }
  // VISU with this case's session and views, then the others.
  void commande(int code, int& ier) override {
    if (code != QOR_MOTS_CLES::MOT_VISU) return Chgphas::commande(code, ier);
    DEC_MOD::DEC_CODE_COMMANDE = code;
    ier = 0;
    DS1_VISUALISATION_DEF_PHASAGE(seance.phasage, env, CAR_MOD::CAR, VA(), KA());
  }
  void TearDown() override {
    Chgphas::TearDown();
    essai_lecteur::LECTEUR_SUR_BLOC_DURABLE();
  }
  void definir(const std::string& t) {
    const std::string sortie = executer(t);
    ASSERT_EQ(sortie.find("erreur"), std::string::npos) << sortie;
  }
  void phases_2_et_3() {
    definir("PHASAGE 2\nSUITE PHASAGE 1\nACTIVER BARRE 2\nET ACTIVER APPUI 3\nDATE 20\nETAT 2 SAUVER\nFIN PHASAGE\n");
    definir("PHASAGE 3\nSUITE PHASAGE 2\nACTIVER BARRE 3\nET ACTIVER APPUI 4\nDATE 30\nFIN PHASAGE\n");
  }
  void format() {
    int st = -1;
    DS1_VISUALISATIONPHASAGE(seance.phasage, st);
    ASSERT_EQ(st, 0);
  }
  static QOR_CHGPHS_STR_MOD::CHGPHS0_STR lire(int n) {
    QOR_CHGPHS_STR_MOD::CHGPHS0_STR r;
    bool existe = false;
    int ier = -1;
    QOR_CHGPHS_STR_MOD::CHGPHS_STR_LIRE_EN_BD(r, n, true, existe, ier);
    EXPECT_TRUE(existe && ier == 0);
    return r;
  }
  void avancer(int mode = V::PAS_UN, double v = 0) { V::DS1_PHASAGE_AVANCER(seance.phasage, env, mode, v); }
  void montres(std::set<int> b, std::set<int> a, const std::string& quoi) {
    EXPECT_EQ(EnvEssai::montres(env.barres), b) << quoi;
    EXPECT_EQ(EnvEssai::montres(env.appuis), a) << quoi;
  }
  DS1_SEANCE::Seance seance;
  SortieEssai s;
  EnvEssai env;
  std::vector<std::int32_t> noeuds{1, 1, 1, 1}, bars{1, 1, 1}, apps{1, 1, 1, 1}, noeud_appui{1, 2, 3, 4};
  std::array<double, DS1_NB_ECHELLES> rmx{}, tle{}, cfp{};
};

// The replay is that of the session: another session, just started, has no
// phasing current, and its step moves nothing (no object, no redraw); this
// case's session then steps as chosen.
TEST_F(Phasage, LeRejeuEstCeluiDeLaSeance) {
  phases_2_et_3();
  format();
  V::DS1_PHASAGE_CHOISIR(seance.phasage, env, 3, false, 13);
  DS1_SEANCE::Seance autre;
  EXPECT_EQ(autre.phasage.NUM_PHASAGE_VISU, 0);
  const int avant = env.redessins;
  V::DS1_PHASAGE_AVANCER(autre.phasage, env, V::PAS_FIN, 0);
  EXPECT_EQ(env.redessins, avant);
  montres({}, {}, "autre seance : rien ne bouge");
  avancer(V::PAS_FIN);
  EXPECT_EQ(env.redessins, avant + 1);
  montres({1, 2, 3}, {1, 2, 3, 4}, "fin du phasage de la seance");
}

TEST_F(Phasage, PasAPasLesObjetsMontresSontCeuxDesEnregistrements) {
  phases_2_et_3();
  format();
  V::DS1_PHASAGE_CHOISIR(seance.phasage, env, 3, false, 13);
  montres({}, {}, "choix : tout cache");
  EXPECT_EQ(env.effacements, 1);
  // The structure put in the drawing, for the steps to show it.
  EXPECT_EQ(env.structures, 1);
  // One instruction a step; (bars, supports) shown after each, and the
  // objects of this step in digit 3.
  struct Pas {
    std::set<int> barres, appuis;
    const char* quoi;
  };
  const Pas pas[] = {
      {{}, {}, "3 : SUITE PHASAGE 2"},
      {{}, {}, "2 : SUITE PHASAGE 1"},
      {{1}, {}, "1 : ACTIVER BARRE 1"},
      {{1}, {1, 2}, "1 : ACTIVER APPUI 1, 2"},
      {{1}, {1, 2}, "1 : CHARG"},
      {{1}, {1, 2}, "1 : NOEUD 2 FY -10"},
      {{1}, {1, 2}, "1 : DATE 10"},
      {{1}, {1, 2}, "1 : ETAT 1"},
      {{1, 2}, {1, 2}, "fin de 1, 2 : ACTIVER BARRE 2"},
      {{1, 2}, {1, 2, 3}, "2 : ACTIVER APPUI 3"},
      {{1, 2}, {1, 2, 3}, "2 : DATE 20"},
      {{1, 2}, {1, 2, 3}, "2 : ETAT 2"},
      {{1, 2, 3}, {1, 2, 3}, "fin de 2, 3 : ACTIVER BARRE 3"},
      {{1, 2, 3}, {1, 2, 3, 4}, "3 : ACTIVER APPUI 4"},
      {{1, 2, 3}, {1, 2, 3, 4}, "3 : DATE 30"},
  };
  int redessins = 0;
  for (const Pas& p : pas) {
    avancer();
    montres(p.barres, p.appuis, p.quoi);
    EXPECT_EQ(env.redessins, ++redessins) << p.quoi;
    EXPECT_EQ(seance.phasage.NUM_PHASAGE_VISU, 3) << p.quoi;
    // Built in this step: digit 3; in an earlier one: 1.
    if (std::string(p.quoi).rfind("fin de 2", 0) == 0) {
      EXPECT_EQ(env.barres[3], 3);
      EXPECT_EQ(env.barres[2], 1);
    }
  }
  EXPECT_EQ(env.appuis[4], 1);
  EXPECT_DOUBLE_EQ(seance.phasage.DATE_COURANTE, 30);
  // The node load went to the drawing list under the negated phasing.
  ASSERT_EQ(env.enregs.size(), 1u);
  EXPECT_EQ(env.enregs[0][0], 10);
  EXPECT_EQ(env.enregs[0][4], 1);
  EXPECT_EQ(env.enregs[0][5], -3);
  EXPECT_EQ(env.enregs[0][6], 13);
  EXPECT_EQ(env.enregs[0][2], 11 + 3 + 1);  // node load: 3 values, 1 node
  EXPECT_FALSE(s.lignes.empty());
  // The echo line names the instruction's phasing and its date.
  EXPECT_EQ(env.echos[2].substr(0, 19), "ACTIVER BARRE 1    ") << env.echos[2];
  EXPECT_NE(env.echos[2].find("    Phase:    1 Ligne:"), std::string::npos) << env.echos[2];
  EXPECT_NE(env.echos.back().find(" date:    30.0"), std::string::npos) << env.echos.back();
  // The end: no redraw, no phasing current, the end flag for the menu loop;
  // a further step does nothing.
  avancer();
  EXPECT_EQ(seance.phasage.NUM_PHASAGE_VISU, 0);
  EXPECT_EQ(seance.phasage.FIN_PHASAGE_VISU, 10);
  EXPECT_EQ(env.redessins, redessins);
  avancer();
  EXPECT_EQ(env.redessins, redessins);
  montres({1, 2, 3}, {1, 2, 3, 4}, "fin : les objets gardent leurs chiffres");
}

TEST_F(Phasage, LaTableSAgranditPourUneSuite) {
  // The table was built with one phasing stored; the two continuations
  // need two more rows.
  format();
  phases_2_et_3();
  V::DS1_PHASAGE_CHOISIR(seance.phasage, env, 3, false, 13);
  avancer(V::PAS_FIN);
  EXPECT_EQ(seance.phasage.NUM_PHASAGE_VISU, 0);
  EXPECT_EQ(seance.phasage.FIN_PHASAGE_VISU, 10);
  montres({1, 2, 3}, {1, 2, 3, 4}, "fin");
}

TEST_F(Phasage, DatesRangsEtEtats) {
  phases_2_et_3();
  format();
  // 15 days: stops before DATE 20, shows 15; the next step runs DATE 20.
  V::DS1_PHASAGE_CHOISIR(seance.phasage, env, 3, false, 13);
  avancer(V::PAS_JOURS, 15);
  montres({1, 2}, {1, 2, 3}, "15 jours");
  EXPECT_DOUBLE_EQ(seance.phasage.DATE_COURANTE, 15);
  avancer();
  EXPECT_DOUBLE_EQ(seance.phasage.DATE_COURANTE, 20);
  // Back to a date: replayed from the start, stopped before DATE 10.
  avancer(V::PAS_DATE, 5);
  montres({1}, {1, 2}, "date 5");
  EXPECT_DOUBLE_EQ(seance.phasage.DATE_COURANTE, 5);
  // The phasing that saves state 2 is phasing 2; its state reached.
  V::DS1_PHASAGE_CHOISIR(seance.phasage, env, 2, true, 13);
  EXPECT_EQ(seance.phasage.NUM_PHASAGE_VISU, 2);
  montres({1, 2}, {1, 2, 3}, "etat 2");
  EXPECT_EQ(seance.phasage.DERNIER_RANG, QOR_CHGPHS_STR_MOD::CHGPHS_STR0_PARAMS(lire(2), 5)[1]);
  // A rank behind (ET ACTIVER APPUI 3): replayed from the start up to it.
  avancer(V::PAS_RANG, QOR_CHGPHS_STR_MOD::CHGPHS_STR0_PARAMS(lire(2), 3)[1]);
  montres({1, 2}, {1, 2, 3}, "rang de ACTIVER APPUI 3");
  EXPECT_EQ(env.appuis[3], 3);
  EXPECT_EQ(env.barres[1], 3) << "replayed in this step";
  // A state no phasing saves; a state the current phasing does not save.
  ::testing::internal::CaptureStdout();
  V::DS1_PHASAGE_CHOISIR(seance.phasage, env, 9, true, 13);
  EXPECT_EQ(seance.phasage.NUM_PHASAGE_VISU, 0);
  V::DS1_PHASAGE_CHOISIR(seance.phasage, env, 2, false, 13);
  avancer(V::PAS_ETAT, 1);
  const std::string m = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(m.find("erreur : aucun phasage ne sauve l'etat :         9"), std::string::npos) << m;
  EXPECT_NE(m.find("attention : etat :         1 non sauve par le phasage visualise"), std::string::npos) << m;
  // Leaving shows everything.
  V::DS1_PHASAGE_QUITTER(seance.phasage, env);
  montres({1, 2, 3}, {1, 2, 3, 4}, "quitter");
}

TEST_F(Phasage, LignesTapees) {
  phases_2_et_3();
  format();
  // A phasing that does not exist is said; the lines go on to the end.
  const std::string m = executer(
      "VISU PHASAGE 7\nVISU PHASAGE 3\nVISU AVANCER\nVISU AVANCER 2 RANG\nVISU AVANCER 3\n\nVISU ALLER DATE 20\n"
      "VISU AVANCER 2\nVISU ALLER FIN\n");
  EXPECT_NE(m.find("attention : phasage :         7 non defini"), std::string::npos) << m;
  montres({1, 2, 3}, {1, 2, 3, 4}, "aller fin");
  EXPECT_EQ(seance.phasage.FIN_PHASAGE_VISU, 10);
  // A syntax error.
  const std::string e = executer("VISU AVANCER PROJET\n");
  EXPECT_NE(e.find("erreur : visualisation du phasage, erreur de syntaxe"), std::string::npos) << e;
  // Leave.
  executer("VISU PHASAGE 1\nVISU FIN\n");
  montres({1, 2, 3}, {1, 2, 3, 4}, "VISU FIN");
}

TEST_F(Phasage, LaFinEtLaSortieDessinentLesDernieresInstructions) {
  // Phasing 3 ends by activating bar 3 and support 4: going to the end draws
  // them, and so does leaving part way; a step after the end draws nothing.
  phases_2_et_3();
  format();
  V::DS1_PHASAGE_CHOISIR(seance.phasage, env, 3, false, 13);
  avancer();
  const int avant = env.redessins;
  avancer(V::PAS_FIN);
  EXPECT_EQ(seance.phasage.NUM_PHASAGE_VISU, 0);
  EXPECT_EQ(env.redessins, avant + 1);
  EXPECT_EQ(env.barres_dessinees, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(env.appuis_dessines, (std::set<int>{1, 2, 3, 4}));
  avancer(V::PAS_FIN);
  EXPECT_EQ(env.redessins, avant + 1);

  V::DS1_PHASAGE_CHOISIR(seance.phasage, env, 3, false, 13);
  avancer();
  const int pas = env.redessins;
  V::DS1_PHASAGE_QUITTER(seance.phasage, env);
  EXPECT_EQ(env.redessins, pas + 1);
  EXPECT_EQ(env.barres_dessinees, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(env.appuis_dessines, (std::set<int>{1, 2, 3, 4}));
}

// Each instruction is echoed whole (its line read in the data, the heading
// with it, the title's quotes kept), with its phase, line and date; the
// legend's caption of the step names the same, and the phasing's end.
TEST_F(Phasage, LEchoEtLaLegendeMontrentChaqueInstructionEntiere) {
  definir("PHASAGE 4 'travee d acces et cable 4' ACTIVER APPUI 3, 4\nET ACTIVER BARRE 2 A 3\nFIN PHASAGE\n");
  format();
  V::DS1_PHASAGE_CHOISIR(seance.phasage, env, 4, false, 13);
  EXPECT_EQ(seance.phasage.LEGENDE_ETAPE, "");
  avancer();
  ASSERT_EQ(env.echos.size(), 1u);
  const std::string premiere = "PHASAGE 4 'travee d acces et cable 4' ACTIVER APPUI 3, 4    Phase:    4 Ligne:";
  EXPECT_EQ(env.echos[0].substr(0, premiere.size()), premiere) << env.echos[0];
  EXPECT_EQ(env.echos[0].substr(env.echos[0].size() - 14), " date:     0.0") << env.echos[0];
  const std::string& l = seance.phasage.LEGENDE_ETAPE;
  EXPECT_EQ(l.substr(0, l.find(" ligne ")), "PHASAGE 4 'travee d acces et cable 4' ACTIVER APPUI 3, 4 - phase 4") << l;
  EXPECT_EQ(l.substr(l.find(" date ")), " date 0.0") << l;
  EXPECT_EQ(seance.phasage.LEGENDE_PHASAGE, 4);
  avancer(V::PAS_FIN);
  ASSERT_EQ(env.echos.size(), 2u);
  const std::string seconde = "ET ACTIVER BARRE 2 A 3    Phase:    4 Ligne:";
  EXPECT_EQ(env.echos[1].substr(0, seconde.size()), seconde) << env.echos[1];
  EXPECT_EQ(l.substr(0, l.find(" ligne ")), "fin du phasage - ET ACTIVER BARRE 2 A 3 - phase 4") << l;
  V::DS1_PHASAGE_QUITTER(seance.phasage, env);
  EXPECT_EQ(l, "");
}

// A phasing continued from one that was never defined: the replay says so
// once and goes on with the phasing's own instructions (it used to replay
// the continuation for ever, the message each time).
TEST_F(Phasage, UneSuiteDUnPhasageNonDefiniEstDiteUneFois) {
  const std::string d =
      executer("PHASAGE 5\nSUITE PHASAGE 9\nACTIVER BARRE 2\nET ACTIVER APPUI 3\nDATE 20\nFIN PHASAGE\n");
  format();
  for (const int mode : {V::PAS_FIN, V::PAS_UN}) {
    ::testing::internal::CaptureStdout();
    V::DS1_PHASAGE_CHOISIR(seance.phasage, env, 5, false, 13);
    avancer(mode);
    if (mode == V::PAS_UN) avancer(V::PAS_FIN);
    const std::string m = ::testing::internal::GetCapturedStdout();
    std::size_t n = 0;
    for (std::size_t p = m.find("phasage :         9 non defini"); p != std::string::npos;
         p = m.find("phasage :         9 non defini", p + 1))
      ++n;
    EXPECT_EQ(n, 1u) << mode << "\n" << d << m;
    EXPECT_EQ(env.barres[2], 3) << mode << ": the phasing's own activation replayed";
    EXPECT_EQ(seance.phasage.FIN_PHASAGE_VISU, 10) << mode;
    V::DS1_PHASAGE_QUITTER(seance.phasage, env);
  }
}

TEST_F(Phasage, AffichageDesCasDeCharge) {
  definir("CHARG 3 'poids'\nNOEUD 2 FY -10\nBARRE 1 UNIFORME FY -5\n");
  {  // case 4: no instruction but its end
    QOR_CHGPHS_STR_MOD::CHGPHS0_STR r;
    QOR_CHGPHS_STR_MOD::CHGPHS1_STR fin;
    const std::int32_t code = CHGPHAS_CLASSE_ETAT::DCX_RETOUR;
    QOR_CHGPHS_STR_MOD::CHGPHS_STR1_FIXER_PARAM(fin, &code);
    bool ok = false;
    QOR_CHGPHS_STR_MOD::CHGPHS_STR_AJOUTER_CHGPHS1_STR(r, fin, ok);
    int ier = -1;
    QOR_CHGPHS_STR_MOD::CHGPHS_STR_ECRIRE_EN_BD(r, 4, false, ier);
    ASSERT_EQ(ier, 0);
  }
  ::testing::internal::CaptureStdout();
  const double liste[3] = {3, 7, 3};
  DS1_VISUALISATIONCHARGE(env, 6, 1, 0, 3, liste);
  std::string m = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(m.find("attention : chargement :         7 non defini"), std::string::npos) << m;
  // Case 3 twice: a legend record and two load records each time.
  ASSERT_EQ(env.legendes.size(), 2u);
  EXPECT_EQ(env.legendes[0], "1 3 -1 poids");
  ASSERT_EQ(env.enregs.size(), 6u);
  const std::vector<double> legende = {11, 0, 9 + 5, 0, 1, 3, 6, -1, 5, 'P', 'O', 'I', 'D', 'S'};
  EXPECT_EQ(env.enregs[0], legende);
  EXPECT_EQ(env.enregs[1][0], 10);
  EXPECT_EQ(env.enregs[1][5], 3);
  EXPECT_EQ(env.enregs[2][4], 5);
  // Every stored case: 3 and 4, the empty one said.
  env.enregs.clear();
  env.legendes.clear();
  ::testing::internal::CaptureStdout();
  DS1_VISUALISATIONCHARGE(env, 13, 1, 0, 0, nullptr);
  m = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(env.legendes.size(), 2u);
  EXPECT_NE(m.find("attention : chargement :         4 sans charge a dessiner"), std::string::npos) << m;
  // A full drawing list ends the display with its message.
  env.plein = true;
  ::testing::internal::CaptureStdout();
  DS1_VISUALISATIONCHARGE(env, 13, 1, 0, 0, nullptr);
  m = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(m.find("erreur : espace memoire insuffisant (zone : secondaire)"), std::string::npos) << m;
}

}  // namespace
