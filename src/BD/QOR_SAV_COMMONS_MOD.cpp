// Module data saved with the decoding state, and the preparation of a run.
#include "BD/QOR_SAV_COMMONS_MOD.hpp"

#include <array>
#include <span>
#include <vector>

#include "BD/BD_ATTENTE_MOD.hpp"
#include "BD/BD_NUM_MOD.hpp"
#include "BD/PRJ_PROJET_MOD.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_MODULE.hpp"
#include "autres/UNITES_MOD.hpp"

namespace QOR_SAV_COMMONS_MOD {

namespace {

namespace A = BD_ATTENTE_MOD;
using DEC_MOD::DEC_ETAT_LECTEUR;
using VLD_MODULE::Tableau1;
constexpr int ECHEC_VELD = -1;

// A transfer with the engine's status: false at the first failure.
template <class T>
bool SAV_T(T&& v, int& ier) {
  return BD_NUM_MOD::BD_TRANSFERER(std::forward<T>(v), ier, ECHEC_VELD);
}
template <class T, std::size_t N>
bool SAV_TAB(std::array<T, N>& t, int& ier) {
  return SAV_T(Tableau1<T>(t.data(), std::int64_t(N)), ier);
}
bool SAV_NOM_T(NomDansCar& n, int& ier) {
  std::array<std::int32_t, 3> v{n.lg_max, n.lg, n.debut};
  if (!SAV_TAB(v, ier)) return false;
  n = {v[0], v[1], v[2]};
  return true;
}

// Rows 22 to 32: the reader's tables, 96 integers in row order; spare words
// (nullptr) are written as 0 and skipped in reading.
bool SAV_TABLES_LECTEUR(int sens, int& ier) {
  auto& e = DEC_ETAT_LECTEUR;
  std::int32_t nb_mots = DEC_DICTIONNAIRE_MOD::DEC_NB_MOTS();
  std::int32_t car_taille = CAR_MOD::CAR.taille();
  std::array<std::int32_t*, 96> p{};
  std::size_t k = 0;
  auto rangee = [&](int n, std::initializer_list<std::int32_t*> l) {
    const std::size_t debut = k;
    for (std::int32_t* x : l) p[k++] = x;
    k = debut + std::size_t(n);
  };
  rangee(9, {&nb_mots});                                                                  // 22 dictionary
  rangee(6, {&e.nb_en_attente, &e.pos_chaine, &e.lg_chaine, &e.lg_max_texte, &e.lg_max_mot,
             &e.debut_zone_texte});                                                       // 23 tokenizer
  rangee(21, {&e.origine_pile, &e.lg_entree, &e.nb_niveaux, &e.nb_max_niveaux, &e.debut_tampons, &e.lg_ligne,
              &e.debut_noms, &e.lg_nom});                                                 // 24 input stack
  rangee(7, {&SAV_UNITE_TOLMBCL, &SAV_LGREC_TOLMBCL, &e.init});                           // 25 line buffer, tolmbcl
  rangee(15, {&SAV_UNITE_TOLMLST, &SAV_LGREC_TOLMLST, &e.origine_liste_ext, &e.lg_liste_ext});  // 26 tolmlst
  rangee(7, {});                                                                          // 27 character buffer
  rangee(15, {&e.origine_var_k, &e.origine_var_v, &e.nb_var, &e.nb_max_var, &e.debut_noms_var});  // 28 variables
  rangee(3, {&car_taille, &CAR_MOD::CAR.sommet, &CAR_MOD::CAR.max_atteint});            // 29 CAR
  rangee(2, {});                                                                          // 30 conversion
  rangee(8, {});                                                                          // 31 tokenizer
  rangee(3, {});                                                                          // 32 logical expressions
  std::array<std::int32_t, 96> v{};
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = p[i] ? *p[i] : 0;
  if (!SAV_TAB(v, ier)) return false;
  if (sens == 1)
    for (std::size_t i = 0; i < v.size(); ++i)
      if (p[i] && p[i] != &nb_mots && p[i] != &car_taille) *p[i] = v[i];
  return true;
}

// Row 33: the listing state.
bool SAV_PAGES(int sens, int& ier) {
  std::array<std::int32_t, 15> etat = GST_GESTION_EDITION::GST_ETAT();
  if (!SAV_TAB(etat, ier)) return false;
  if (sens == 1) GST_GESTION_EDITION::GST_FIXER_ETAT(etat);
  return true;
}

// Rows 34 and 37 to 50, the drawing, cable and run settings.
bool SAV_REGLAGES(int& ier) {
  return SAV_TAB(A::DS1_SORTIE, ier) && SAV_TAB(A::DS1_IWD_IWTRA, ier) && SAV_TAB(A::DS1_TAB_PILOTES_1, ier) &&
         SAV_TAB(A::DS1_TAB_PILOTES_2, ier);
}
bool SAV_DESSIN(int& ier) {
  return SAV_T(A::DS1_MODE_GRAPHIQUE_OUVERT, ier) && SAV_TAB(A::DS1_X2_ENVIRONNEMENT, ier) &&
         SAV_TAB(A::DS1_PILOTES, ier) && SAV_TAB(A::DS1_COULEURS, ier) && SAV_TAB(A::DS1_TYPES_TRAIT, ier) &&
         SAV_TAB(A::DS1_REGLAGES_STRUCTURE, ier) && SAV_TAB(A::DS1_REGLAGES_DEFORMEE, ier) &&
         SAV_T(A::DS1_REGLAGE_CADRE, ier) && SAV_TAB(A::DS1_TAILLES_CADRE, ier) && SAV_T(A::DS1_VUE, ier) &&
         SAV_TAB(A::DS1_VUE_ENTIERS, ier) && SAV_T(A::DS1_VUE_REEL, ier) && SAV_TAB(A::DS1_TAILLES_TEXTE, ier) &&
         SAV_TAB(A::DS1_VUE_ENTIERS_2, ier) && SAV_TAB(A::DS1_MENUS, ier);
}
bool SAV_CALCULS(int& ier) {
  return SAV_T(A::CB0_NB_CABLES, ier) && SAV_T(A::MPP_NB_MODES, ier) && SAV_TAB(A::MPP_REELS, ier) &&
         SAV_T(A::MPP_METHODE, ier) && SAV_TAB(A::DZZ_REGLAGES, ier) && SAV_TAB(A::TIM_REGLAGES, ier) &&
         SAV_T(A::FEU_EXEC_DRAPEAU, ier) && SAV_T(A::FEU_EXEC_ENTIER, ier) && SAV_T(A::FEU_ANALYSE_DRAPEAU, ier) &&
         SAV_TAB(A::FEU_ANALYSE_ENTIERS, ier) && SAV_TAB(A::FEU_ANALYSE_DRAPEAUX, ier) &&
         SAV_T(A::FEU_PARAM_SECANTE, ier);
}

// Rows 35 and 36: project flags and the current project's name.
bool SAV_PROJET(int& ier) {
  namespace P = PRJ_PROJET_MOD;
  std::array<std::int32_t, 3> nom{QOR_PARAMETRES_MOD::PRJ_LG_ZONE_NOM, P::PRJ_LG_NOM_COURANT, P::PRJ_POS_NOM_COURANT};
  if (!SAV_T(P::PRJ_DONNEES_MODIFIEES, ier) || !SAV_T(P::PRJ_FIN_AUTORISEE, ier) || !SAV_TAB(nom, ier))
    return false;
  P::PRJ_LG_NOM_COURANT = nom[1];
  P::PRJ_POS_NOM_COURANT = nom[2];
  return true;
}

// Records the reader's work files (unit, record length) before a save.
void SAV_NOTER_FICHIERS_TRAVAIL() {
  SAV_LGREC_TOLMBCL = std::int32_t(UNITES_MOD::LONGUEUR_ENREG(SAV_UNITE_TOLMBCL));
  SAV_LGREC_TOLMLST = std::int32_t(UNITES_MOD::LONGUEUR_ENREG(SAV_UNITE_TOLMLST));
}

}  // namespace

void LOC_SAV_TRANSFERT_1ER_COMMON(int sens, int& ier) {
  ier = 0;
  auto& e = DEC_ETAT_LECTEUR;
  auto& d = A::MDL_DIMENSIONS_STRUCTURE;
  std::array<std::int32_t, 11> dims{d.nmax_noeuds, d.nmax_barres, d.nmax_appuis, d.nb_noeuds, d.nb_barres,
                                    d.nb_appuis,   d.nb_autre,    d.type_pb,     d.dim,       d.ndl,
                                    d.ndl2};
  std::array<std::int32_t, 4> unites{SAV_UNITES[0], SAV_UNITES[1], SAV_UNITES[2], SAV_UNITES[3]};
  std::int32_t etat_erreur = sens == 0 ? QORERR_MOD::QORERR_ETAT_FICH_ERREUR() : SAV_ETAT_FICH_ERREUR;
  std::array<std::int32_t, 2> canaux{QORERR_MOD::FCB_IERR[1], QORERR_MOD::FCB_IERR[2]};
  std::array<std::int32_t, 2> messages{QORERR_MOD::QORERR_MODE(), 0};
  bool prompt_actif = e.echo_prompt != 0;
  std::array<std::int32_t, 2> prompt_pos{QOR_NUMORDREMODIFICATIONPROMPT(), 0};
  std::string prompt(1024, ' ');
  if (sens == 0) QOR_RECUPPROMPTCOURANT(1024, prompt_pos[1], prompt.data());
  std::array<std::int32_t, 10> jeton{e.compteur_jetons, e.type,     e.code,           e.position,
                                     e.debut_zone_mot,  e.taille_zone_mot, e.lg_mot, e.nb_liste,
                                     e.origine_liste,   e.capacite_liste};
  const bool ok = SAV_T(BD_NUM_MOD::BD_NUM_BASE, ier) && SAV_T(BD_NUM_MOD::BD_NIVEAU_CONNEXION, ier) &&
                  SAV_T(e.lg_ligne, ier) && SAV_T(BD_NUM_MOD::BD_NUM_MAX, ier) &&
                  SAV_T(QOR_SAV_VARIANTE_EXEC, ier) && SAV_T(QOR_SAV_GENRE_EXEC, ier) && SAV_TAB(dims, ier) &&
                  SAV_NOM_T(SAV_NOM_ERREUR, ier) && SAV_TAB(unites, ier) && SAV_T(etat_erreur, ier) &&
                  SAV_TAB(canaux, ier) && SAV_TAB(messages, ier) && SAV_T(prompt_actif, ier) &&
                  SAV_TAB(prompt_pos, ier) && SAV_T(prompt, ier) && SAV_TAB(A::QOR_TRANSFORM_LARGEURS, ier) &&
                  SAV_T(A::TGA_OK_DCOL, ier) && SAV_T(A::TGA_L0DCOL, ier) && SAV_T(e.dernier_nombre, ier) &&
                  SAV_TAB(jeton, ier);
  if (!ok || sens == 0) return;
  d = {dims[0], dims[1], dims[2], dims[3], dims[4], dims[5], dims[6], dims[7], dims[8], dims[9], dims[10]};
  for (int i = 0; i < 4; ++i) SAV_UNITES[i] = unites[std::size_t(i)];
  SAV_ETAT_FICH_ERREUR = etat_erreur;
  QORERR_MOD::FCB_IERR[1] = canaux[0];
  QORERR_MOD::FCB_IERR[2] = canaux[1];
  QORERR_MOD::QORERR_FIXER_MODE(messages[0]);
  e.echo_prompt = prompt_actif ? 1 : 0;
  QOR_ACTIVATION_ECRITURE_PROMPT(prompt_actif);
  e.compteur_jetons = jeton[0], e.type = jeton[1], e.code = jeton[2], e.position = jeton[3];
  e.debut_zone_mot = jeton[4], e.taille_zone_mot = jeton[5], e.lg_mot = jeton[6];
  e.nb_liste = jeton[7], e.origine_liste = jeton[8], e.capacite_liste = jeton[9];
}

void QOR_SAV_ECRILECT_COMMONS_SURSSENTITECOURANTE(int sens, int& ier) {
  if (sens == 0) {
    SAV_NOTER_FICHIERS_TRAVAIL();
    DEC_MOD::DEC_ETAT_VERS_SAUVEGARDE();
  }
  LOC_SAV_TRANSFERT_1ER_COMMON(sens, ier);
  if (ier != 0) return;
  auto& o = QOR_ORIGINES_CALCUL;
  std::array<std::int32_t, 4> origines{o.reel, o.reel_noyau, o.entier_noyau, o.octet_noyau};
  const bool ok = SAV_TAB(A::MDL_OPTIONS_CALCUL, ier) && SAV_T(A::MDL_NB_POINTS_ETUDE, ier) &&
                  SAV_TAB(origines, ier) && SAV_NOM_T(SAV_NOM_LISTING, ier) &&
                  SAV_T(A::MDL_REGLAGE_DEFINITION, ier) && SAV_TABLES_LECTEUR(sens, ier) &&
                  SAV_PAGES(sens, ier) && SAV_REGLAGES(ier) && SAV_PROJET(ier) && SAV_DESSIN(ier) &&
                  SAV_CALCULS(ier);
  if (!ok || sens == 0) return;
  o = {origines[0], origines[1], origines[2], origines[3]};
  DEC_MOD::DEC_ETAT_DEPUIS_SAUVEGARDE();
}

void SAV_NOMS_VERS_CAR(CAR_MOD::TabCar& CAR, int& ier) {
  ier = SAV_OK;
  auto copier = [&](NomDansCar& n, const std::string& nom) {
    n.lg = 0;
    if (nom.empty()) return;
    if (n.debut < 1 || n.debut + n.lg_max - 1 > CAR.sommet) {
      std::int32_t debut = 0;
      int st = 0;
      QOR_ALLOCATION_TAB_CAR(1, n.lg_max, debut, st);
      if (st != 0) {
        ier = SAV_FICHIERS_CAR;
        return;
      }
      n.debut = debut;
    }
    const std::string t = nom.substr(0, std::size_t(n.lg_max));
    CAR.effacer(n.debut, n.lg_max);
    CAR.ecrire(n.debut, t);
    n.lg = std::int32_t(t.size());
  };
  const bool erreur_ouverte = QORERR_MOD::QORERR_ETAT_FICH_ERREUR() == QORERR_MOD::FICH_ERREUR_OUVERT;
  copier(SAV_NOM_ERREUR, erreur_ouverte ? QORERR_MOD::QORERR_NOM_FICH_ERREUR() : std::string());
  if (ier == 0) copier(SAV_NOM_LISTING, UNITES_MOD::NOM(UNITES_MOD::UNITE_LISTING));
}

std::string SAV_NOM(const NomDansCar& n, const CAR_MOD::TabCar& CAR) {
  if (n.lg < 1 || n.debut < 1) return {};
  return std::string(CAR.texte(n.debut, n.lg));
}

void QOR_SAV_LECTURE_DATA_BD_POUR_EXEC(std::int32_t& origine_liste_entiers, VUES::VueV VA, VUES::VueK KA,
                                       CAR_MOD::TabCar& CAR, int& ier) {
  ier = SAV_OK;
  const int slot = BD_NUM_MOD::BD_NIVEAU_CONNEXION + 1;
  int iv = 0;
  VLD_MODULE::VELD_OUVRIR_CONNEXION(BD_NUM_MOD::BD_NUM_BASE, slot, "+j", iv);
  if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, SAV_ECHEC_BD)) return;
  {
    VLD_MODULE::GardeConnexion gc(slot);
    VLD_OUVERTURE_S_ENTITE(slot, 1, 3, iv);
    if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, SAV_ECHEC_BD)) return;
    {
      VLD_MODULE::GardeSousEntite gs;
      LOC_SAV_TRANSFERT_1ER_COMMON(1, iv);
      if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, SAV_ECHEC_BD)) return;
      gs.valider(iv);
      if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, SAV_ECHEC_BD)) return;
    }
    const auto& d = A::MDL_DIMENSIONS_STRUCTURE;
    std::int32_t indice = 0;
    int st = 0;
    if (A::TGA_OK_DCOL) {
      VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_RESERVE, d.nb_appuis, VAKA_MOD::GENRE_ENTIER, indice, VA, KA, st);
      A::TGA_L0DCOL = indice - 1;
    }
    auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
    QOR_ALLOCATION_TAB_CAR(1, e.taille_zone_mot, indice, st);
    if (st != 0) {
      ier = SAV_FICHIERS_CAR;
      return;
    }
    e.debut_zone_mot = indice;
    // The error file's name, from the saved image of CAR.
    if (SAV_ETAT_FICH_ERREUR == QORERR_MOD::FICH_ERREUR_OUVERT && SAV_NOM_ERREUR.debut >= 1) {
      VLD_OUVERTURE_S_ENTITE(slot, 2, 3, iv);
      if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, SAV_ECHEC_BD)) return;
      VLD_MODULE::GardeSousEntite gs;
      std::int32_t T = 0, C = 0;
      if (!BD_NUM_MOD::BD_TRANSFERER(T, ier, SAV_ECHEC_BD)) return;
      VLD_MODULE::VELD_SAUT_LECTURE(VLD_COM_MOD::TYPE_REEL_D, T / 8 + 1, iv);
      if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, SAV_ECHEC_BD)) return;
      if (!BD_NUM_MOD::BD_TRANSFERER(C, ier, SAV_ECHEC_BD)) return;
      VLD_MODULE::VELD_SAUT_LECTURE(VLD_COM_MOD::TYPE_CARACTERE, SAV_NOM_ERREUR.debut - 1, iv);
      if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, SAV_ECHEC_BD)) return;
      QOR_ALLOCATION_TAB_CAR(1, SAV_NOM_ERREUR.lg, indice, st);
      if (st != 0) {
        ier = SAV_FICHIERS_CAR;
        return;
      }
      SAV_NOM_ERREUR.debut = indice;
      std::string nom(std::size_t(SAV_NOM_ERREUR.lg), ' ');
      if (!BD_NUM_MOD::BD_TRANSFERER(nom, ier, SAV_ECHEC_BD)) return;
      CAR.ecrire(indice, nom);
      gs.valider(iv);
      if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, SAV_ECHEC_BD)) return;
    }
    gc.fermer(iv);
    if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, SAV_ECHEC_BD)) return;
  }
  // The run list, its integer copy and one real; the kernel starts at the top.
  auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
  std::int32_t indice = 0;
  int st = 0;
  VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_RESERVE, e.capacite_liste, VAKA_MOD::GENRE_REEL, indice, VA, KA, st);
  e.origine_liste = indice;
  VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_RESERVE, e.capacite_liste, VAKA_MOD::GENRE_ENTIER, origine_liste_entiers,
                            VA, KA, st);
  VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_RESERVE, 1, VAKA_MOD::GENRE_REEL, indice, VA, KA, st);
  auto& o = QOR_ORIGINES_CALCUL;
  VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_INDICE, 0, VAKA_MOD::GENRE_REEL, o.reel, VA, KA, st);
  o.reel_noyau = o.reel;
  VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_INDICE, 0, VAKA_MOD::GENRE_ENTIER, o.entier_noyau, VA, KA, st);
  VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_INDICE, 0, VAKA_MOD::GENRE_OCTET, o.octet_noyau, VA, KA, st);
}

}  // namespace QOR_SAV_COMMONS_MOD
