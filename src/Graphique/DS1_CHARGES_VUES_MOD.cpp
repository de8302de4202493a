// The drawings of loads, phasing and cables on the drawing views.
#include "Graphique/DS1_CHARGES_VUES_MOD.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Graphique/DS1_COMMANDES_MOD.hpp"
#include "Graphique/DS1_COURBES_MOD.hpp"
#include "Graphique/DS1_DESSIN_CABLES.hpp"
#include "Graphique/DS1_DESSIN_FLECHEVECTEUR.hpp"
#include "Graphique/DS1_DESSIN_SELECTIONCHARGE.hpp"
#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_RAPPELS_MOD.hpp"
#include "Graphique/DS1_REDESSIN_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_STRUCTURE_MOD.hpp"
#include "Graphique/DS1_VISU_PHASAGE_MOD.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2B_MOD.hpp"
#include "Graphique/DS1_X2C_MOD.hpp"
#include "Graphique/DS1_X2D_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"

namespace {

namespace A = DS1_X2A_MOD;
namespace B = DS1_X2B_MOD;

std::size_t JEU(const A::Vue& vue) { return std::size_t(std::clamp(vue.DS1_JEU_PARAMETRES, 1, 2) - 1); }

// The output of the loads, arrows and cables: the views' projection and
// primitives.
class SortieVues : public DS1_SORTIE_DESSIN {
 public:
  SortieVues(DS1_SEANCE::Seance& seance, VUES::VueV VB, VUES::VueK KB) : seance_(seance), VB_(VB), KB_(KB) {}
  double RAPPORT_X() override {
    double rx = 0, ry = 0;
    DS1_CALCULCOORDECRANUSER(seance_.vue, seance_.postes, rx, ry);
    return rx;
  }
  void PROJETER(int ITYPE, const double* p, bool zoom, double& x, double& y) override {
    double coeff = 1;
    A::DS1_X2_PROJECTIONPOINTS_SURPLANDESSIN(seance_.vue, zoom ? 1 : 0, ITYPE, seance_.vue.DS1_AXE_X_DESSIN,
                                             seance_.vue.DS1_AXE_Y_DESSIN, 1, p, &x, &y, coeff);
  }
  void ELARGIR_EXTREMA(double x, double y) override { DS1_X2_MOD::DS1_X2_ELARGIR_EXTREMA(seance_.etendue, x, x, y, y); }
  void POLYLIGNE(int n, const double* x, const double* y) override { A::DS1_X2_ECRITURE_POLYGONE(n, x, y); }
  void MARQUES(int n, const double* x, const double* y) override { A::DS1_X2_ECRITUREPOLYMARQUE(n, x, y); }
  void TEXTE(double x, double y, std::string_view t) override {
    A::DS1_X2_ECRITURECHAINECARACT(seance_.postes, x, y, t, int(t.size()));
  }
  void COULEUR_TRAIT(int c, int type) override {
    A::DS1_X2_FIXERCOULEURTYPETRAIT(seance_.postes, seance_.parametres, c, type);
  }
  void ATTRIBUTS_MARQUE(double taille, int type, int c) override {
    A::DS1_X2_FIXERTAILLEUSERTYPCOULMARQUE(seance_.vue, seance_.postes, taille, type, c);
  }
  void COULEUR_TEXTE(int c) override {
    double w = 0, h = 0;
    A::DS1_X2_FIXERTAILLEUSERCOULEURCARACT(seance_.vue, seance_.postes, 1, larg_, haut_, c, w, h);
  }
  void ZONE_VERS_UTILISATEUR(const double* b, double& x0, double& y0, double& x1, double& y1) override {
    DS1_TRANSFORMCOORDECRANUSER(seance_.vue, seance_.postes, b, x0, y0, x1, y1);
  }
  int PREMIER_SEGMENT_DANS_BOITE(int n, const double* x, const double* y, const double* b) override {
    int k = 0;
    DS1_RECHERCHE_1ERSEGMENTPOLYGONE_INTERCEPTEBOITE(seance_.vue, seance_.postes, 0, n, x, y, b, k);
    return k;
  }
  double COEFFICIENT_ECHELLE(double vmax, double longueur) override {
    double c = 0;
    DS1_CALCULCOEFF_EFFORTCONTDPLT_FCTFENETRE(seance_.vue, seance_.etendue, seance_.format, seance_.postes,
                                              seance_.parametres, seance_.rappels, vmax, longueur, c, VB_, KB_);
    return c;
  }
  void FIXER_FENETRE() override {
    if (seance_.vue.DS1_CADRAGE_FAIT) {
      A::DS1_X2_FIXERFENETREUSER(seance_.vue);
      return;
    }
    int nt = 0;
    double xt = 0;
    DS1_GESTION_DESSIN_STRUCTURE(seance_.vue, seance_.etendue, seance_.format, seance_.postes, seance_.parametres,
                                 seance_.rappels, DS1_STRUCTURE_MOD::MODE_CADRAGE, 0, 0, nullptr, false, nullptr, nt,
                                 &xt, VB_, KB_);
  }
  void ATTRIBUTS_TEXTE_CHARGES(int c, double& w, double& h) override {
    larg_ = 0.7 * seance_.vue.DS1_CAD_XCAR[JEU(seance_.vue)];
    haut_ = 0.7 * seance_.vue.DS1_CAD_YCAR[JEU(seance_.vue)];
    A::DS1_X2_FIXERTAILLEUSERCOULEURCARACT(seance_.vue, seance_.postes, 1, larg_, haut_, c, w, h);
  }
  // Character size (centimetres) of the following texts.
  void TAILLE_TEXTE(double larg, double haut) { larg_ = larg, haut_ = haut; }

 private:
  DS1_SEANCE::Seance& seance_;
  VUES::VueV VB_;
  VUES::VueK KB_;
  double larg_ = 0.2, haut_ = 0.3;
};

// The management words of one kind, copied out of KB.
std::vector<std::int32_t> MOTS(VUES::VueK KB, std::int32_t debut, std::int32_t n) {
  std::vector<std::int32_t> m(std::size_t(std::max(n, 0)));
  for (std::int32_t k = 0; k < n; ++k) m[std::size_t(k)] = KB(debut + k);
  return m;
}

// The cable table and boxes for one call, copied out of the views and back.
struct CablesVues {
  SortieVues sortie;
  std::vector<std::int32_t> table;
  std::vector<double> boites;
  DS1_CONTEXTE_CABLES ctx;
  DS1_SEANCE::Seance& seance;
  VUES::VueV VB;
  VUES::VueK KB;
  CablesVues(DS1_SEANCE::Seance& seance, VUES::VueV vb, VUES::VueK kb)
      : sortie(seance, vb, kb), seance(seance), VB(vb), KB(kb) {
    const std::int32_t n = seance.format.DS1_GES_NBCABLE;
    table = MOTS(KB, seance.format.DS1_GES_ICABLE, n * B::DS1_GES_LGCABLE);
    boites.resize(std::size_t(std::max(n, 0)) * 4);
    for (std::size_t k = 0; k < boites.size(); ++k) boites[k] = VB(seance.format.DS1_GES_IBOITECABLE + std::int32_t(k));
    ctx.sortie = &sortie;
    ctx.ITYPE = MDL_MODELE_MOD::MDL_TYPE_PB;
    ctx.TABLE = table;
    ctx.BOITES = boites;
    int flag = 0;
    DS1_MODEVISUALISATIONSELECTIONS(seance.vue, 0, flag);
    ctx.SELECTIONS = flag != 0;
    // The window, then the character size of the table's cable count.
    sortie.FIXER_FENETRE();
    ctx.FEN_XMIN = seance.vue.DS1_XUSER_MIN, ctx.FEN_XMAX = seance.vue.DS1_XUSER_MAX;
    ctx.FEN_YMIN = seance.vue.DS1_YUSER_MIN, ctx.FEN_YMAX = seance.vue.DS1_YUSER_MAX;
    double xc = 0, yc = 0;
    A::DS1_X2_CALCULTAILLECARACT(seance.parametres, seance.vue.DS1_JEU_PARAMETRES, n, xc, yc);
    sortie.TAILLE_TEXTE(xc, yc);
    A::DS1_X2_FIXERTAILLEUSERCOULEURCARACT(seance.vue, seance.postes, 1, xc, yc, 1, ctx.W, ctx.H);
    ctx.TAILLE_MARQUE = seance.parametres.DS1_MRQ_XTLNED[JEU(seance.vue)];
    ctx.TYPE_MARQUE = seance.parametres.DS1_MRQ_IMQNED[JEU(seance.vue)];
  }
  // The label cells and boxes written back.
  ~CablesVues() {
    for (std::size_t k = 0; k < table.size(); ++k) KB(seance.format.DS1_GES_ICABLE + std::int32_t(k)) = table[k];
    for (std::size_t k = 0; k < boites.size(); ++k) VB(seance.format.DS1_GES_IBOITECABLE + std::int32_t(k)) = boites[k];
  }
  CablesVues(const CablesVues&) = delete;
  CablesVues& operator=(const CablesVues&) = delete;
};

// The load drawing's view of the tables and scale slots.
struct ChargesVues {
  SortieVues sortie;
  std::vector<std::int32_t> noeuds, barres, appuis, noeud_appui;
  CablesVues cables;
  DS1_CONTEXTE_CHARGES ctx;
  ChargesVues(DS1_SEANCE::Seance& seance, VUES::VueV VB, VUES::VueK KB)
      : sortie(seance, VB, KB), cables(seance, VB, KB) {
    noeuds = MOTS(KB, seance.format.DS1_GES_INOEUD, seance.format.DS1_GES_NBNOEUD);
    barres = MOTS(KB, seance.format.DS1_GES_IBARRE, seance.format.DS1_GES_NBBARRE);
    appuis = MOTS(KB, seance.format.DS1_GES_IAPPUI, seance.format.DS1_GES_NBAPPUI);
    noeud_appui = MOTS(KB, seance.format.DS1_GES_INOEUDAPPUI, seance.format.DS1_GES_NBAPPUI);
    ctx.sortie = &sortie;
    ctx.ITYPE = MDL_MODELE_MOD::MDL_TYPE_PB;
    ctx.NOEUDS = noeuds;
    ctx.BARRES = barres;
    ctx.APPUIS = appuis;
    ctx.NOEUD_APPUI = noeud_appui;
    ctx.RMX = seance.vue.DS1_CFF_RMXDSS.data() + 1;
    ctx.TLE = seance.vue.DS1_CFF_TLEDSS.data() + 1;
    ctx.CFP = seance.vue.DS1_CFF_CFPDSS.data() + 1;
    ctx.cables = &cables.ctx;
    ctx.WB = VB;
    ctx.KB = KB;
  }
};

// The phasing and load-case displays on the views.
class EnvironnementVues : public DS1_ENVIRONNEMENT_PHASAGE {
 public:
  EnvironnementVues(DS1_SEANCE::Seance& seance, CAR_MOD::TabCar& CAR, VUES::VueV VB, VUES::VueK KB)
      : seance_(seance), CAR_(CAR), VB_(VB), KB_(KB) {}
  DS1_CONTEXTE_CHARGES& CHARGES() override {
    // Built anew for each instruction: the tables change from one to the next.
    charges_.reset();
    charges_.emplace(seance_, VB_, KB_);
    return charges_->ctx;
  }
  void MAJ_BARRES(int code, std::span<const double> l) override {
    charges_.reset();
    B::DS1_MAJ_TABGESTION_DESSINBARRE(seance_.format, code, int(l.size()), l.data(), KB_);
  }
  void MAJ_APPUIS(int code, std::span<const double> l) override {
    charges_.reset();
    B::DS1_MAJ_TABGESTION_DESSINAPPUI(seance_.format, code, int(l.size()), l.data(), KB_);
  }
  void MAJ_CABLES(int code, std::span<const double> l) override {
    charges_.reset();
    B::DS1_MAJ_TABGESTION_DESSINCABLE(seance_.format, code, int(l.size()), l.data(), KB_);
  }
  void EFFACER_ECRAN() override {
    charges_.reset();
    DS1_X2D_MOD::DS1_X2D_EFFACERECRANGRAPHIQUE(seance_, 0, CAR_, VB_, KB_);
  }
  void STRUCTURE_AU_DESSIN() override {
    charges_.reset();
    const auto& f = seance_.format;
    if (f.DS1_FMT_DEBUT == 0) return;
    for (std::int32_t i = f.DS1_FMT_DEBUT; i != 0; i = std::int32_t(VB_(i + 1)))
      if (int(VB_(i)) == B::ENR_STRUCTURE) return;
    B::DS1_X2B_AJOUTER_ENREGISTREMENT(seance_.format, B::ENR_STRUCTURE, 4, VB_, KB_);
  }
  void EFFACER_REDESSINER() override {
    charges_.reset();
    DS1_COMMANDES_MOD::DS1_EFFACER_REDESSINER(seance_, CAR_, VB_, KB_);
  }
  void ECHO(std::string_view ligne) override {
    // The window's message line in the mouse-menu mode, else the console.
    DS1_INIT_ENV_MOD::ECRITURE_CHAINECAR_CONSOLE(seance_.environnement(), int(ligne.size()), ligne);
  }
  bool AJOUTER_ENREGISTREMENT(std::span<const double> m) override {
    charges_.reset();
    const std::int32_t h =
        B::DS1_X2B_AJOUTER_ENREGISTREMENT(seance_.format, int(m[0]), std::int32_t(m.size()), VB_, KB_);
    for (std::size_t k = 4; k < m.size(); ++k) VB_(h + std::int32_t(k)) = m[k];
    return true;
  }
  void LEGENDE(int couleur, int famille, std::int32_t numero, int code, std::string_view texte) override {
    DS1_ECRITURE_LIGNELEGENDE(seance_.cadre, seance_.vue, seance_.postes, seance_.parametres, couleur, famille, numero,
                              code, int(texte.size()), texte);
  }
  void MENU_RESULTATS_SUIVANT() override {}

 private:
  DS1_SEANCE::Seance& seance_;
  CAR_MOD::TabCar& CAR_;
  VUES::VueV VB_;
  VUES::VueK KB_;
  std::optional<ChargesVues> charges_;
};

// ---- routines the redraw and the structure drawing call back ----------------------
void LOC_CABLES(DS1_SEANCE::Seance& seance, int option, int couleur, int n, const double* liste, const double* boite,
                int& nb, double* trouves, VUES::VueV VB, VUES::VueK KB) {
  CablesVues c(seance, VB, KB);
  int statut = 0;
  DS1_DESSIN_LISTECABLEPRECONTRAINTE(c.ctx, option, couleur, n, liste, boite, nb, trouves, statut);
}

void LOC_CHARGE(DS1_SEANCE::Seance& seance, int option, int couleur, int genre, int aff1, int aff2, int,
                const double* valeurs, int q, const double* numeros, const double* boite, int& touche, VUES::VueV VB,
                VUES::VueK KB) {
  ChargesVues c(seance, VB, KB);
  DS1_DESSIN_SELECTIONCHARGE(c.ctx, option, couleur, genre, aff1, aff2, valeurs, q, numeros, boite, touche);
}

void LOC_PHASAGE(DS1_VISU_PHASAGE_MOD::Phasage& phasage, VUES::VueV, VUES::VueK, int& statut) {
  DS1_VISUALISATIONPHASAGE(phasage, statut);
}

// The structure drawing's arrows: points and components given with three
// values each.
void LOC_FLECHE(DS1_SEANCE::Seance& seance, int option, int type_pb, int genre, int repere, double echelle, int n,
                const double* origines, const double* composantes, const double* R, int& statut) {
  SortieVues s(seance, {}, {});
  const int d = type_pb == 210 ? 2 : 3;
  std::vector<double> X, V;
  for (int p = 0; p < n; ++p)
    for (int r = 0; r < d; ++r) {
      X.push_back(origines[3 * p + r]);
      V.push_back(composantes[3 * p + r]);
    }
  DS1_DESSIN_FLECHEVECTEUR(s, option, type_pb, genre, repere, 0, echelle, n, X.data(), V.data(), R, 0, 0, 0, 0, 0,
                           statut);
}

// The end of a command line that takes no argument.
void LOC_FIN_LIGNE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV VB, VUES::VueK KB, int& ier) {
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
  DEC_DECODAGE_SECONDAIRE_FICH(CAR, VA, KA, VB, KB, ier);
}

// CABLE: in the drawing mode, every cable drawn and kept in the drawing
// format (outside it, the cable definition: not handled here).
bool LOC_CMD_CABLE(DS1_SEANCE::Seance& seance, bool actif, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA,
                   VUES::VueV VB, VUES::VueK KB, int& ier) {
  if (!actif) return false;
  LOC_FIN_LIGNE(CAR, VA, KA, VB, KB, ier);
  if (ier != 0) return true;
  DS1_DESSIN_CABLESPRECONTRAINTE(seance, VB, KB);
  // Cables that pass the view drawn on the structure alone: framed anew
  // with them, or, under a zoom the user chose, cut at the frame and said.
  if (seance.format.DS1_GES_NBCABLE > 0) DS1_CADRER_SUR_DESSIN(seance, "cables", CAR, VB, KB);
  return true;
}

// VISU: the phasing and load-case display; outside the drawing mode its
// line is passed over, not read as commands.
bool LOC_CMD_VISU(DS1_SEANCE::Seance& seance, bool actif, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA,
                  VUES::VueV VB, VUES::VueK KB, int&) {
  if (!actif) {
    QORERR_MOD::QORERR_SIGNALER(1109, 0, 12);
    DEC_JETON_MOD::DEC_SAUTER_LIGNE();
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    return true;
  }
  EnvironnementVues env(seance, CAR, VB, KB);
  DS1_VISUALISATION_DEF_PHASAGE(seance.phasage, env, CAR, VA, KA);
  return true;
}

// The drawing-mode commands of this module: {keyword, handler}; a handler
// returns false when the command is not its own in the current mode.
struct CommandeDessin {
  int code;
  bool (*executer)(DS1_SEANCE::Seance& seance, bool actif, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA,
                   VUES::VueV VB, VUES::VueK KB, int& ier);
};
using namespace QOR_MOTS_CLES;
constexpr CommandeDessin COMMANDES_DESSIN[] = {{MOT_CABLE, LOC_CMD_CABLE}, {MOT_VISU, LOC_CMD_VISU}};

}  // namespace

namespace DS1_CHARGES_VUES_MOD {

void DS1_INSTALLER_DESSINS_CHARGES(DS1_SEANCE::Seance& seance) {
  DS1_RAPPELS_MOD::DS1_INSTALLER_FLECHE(seance.rappels, std::bind_front(LOC_FLECHE, std::ref(seance)));
  DS1_RAPPELS_MOD::DS1_INSTALLER_CABLES(seance.rappels, std::bind_front(LOC_CABLES, std::ref(seance)));
  DS1_RAPPELS_MOD::DS1_INSTALLER_CHARGE(seance.rappels, std::bind_front(LOC_CHARGE, std::ref(seance)));
  DS1_RAPPELS_MOD::DS1_INSTALLER_PHASAGE(seance.rappels, std::bind_front(LOC_PHASAGE, std::ref(seance.phasage)));
}

bool DS1_COMMANDE_DESSIN_CHARGES(DS1_SEANCE::Seance& seance, bool actif, int code, CAR_MOD::TabCar& CAR, VUES::VueV VA,
                                 VUES::VueK KA, VUES::VueV VB, VUES::VueK KB, int& ier) {
  ier = 0;
  for (const auto& c : COMMANDES_DESSIN)
    if (c.code == code) return c.executer(seance, actif, CAR, VA, KA, VB, KB, ier);
  return false;
}

}  // namespace DS1_CHARGES_VUES_MOD

void DS1_DESSIN_CABLESPRECONTRAINTE(DS1_SEANCE::Seance& seance, VUES::VueV VB, VUES::VueK KB) {
  if (seance.format.DS1_GES_NBCABLE <= 0) {
    // Nothing to draw is said.
    QORERR_MOD::QORERR_SIGNALER(1104, 0, 9);
    return;
  }
  {
    CablesVues c(seance, VB, KB);
    int nt = 0, statut = 0;
    double t = 0;
    DS1_DESSIN_LISTECABLEPRECONTRAINTE(c.ctx, 0, 0, 0, nullptr, nullptr, nt, &t, statut);
  }
  const std::int32_t h = B::DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, B::ENR_CABLES, 4, VB, KB);
  VB(h + 3) = 0.0;  // every cable of the table at each redraw
}
