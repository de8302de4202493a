// The phasing display and the load-case display.
//
// States of the phasing display:
//   none      NUM_PHASAGE_VISU 0: step lines do nothing;
//   chosen    after a choose line: everything hidden, REPRISE_DEBUT true;
//   replaying step lines move the position (row, shared instruction
//             counter, date, last rank of row 1);
//   ended     row 1 met its end: no phasing current again, FIN_PHASAGE_VISU
//             10 until the mouse-menu loop resets it.
// The leave line shows everything and forgets the phasing from any state.
#include "Graphique/DS1_VISU_PHASAGE_MOD.hpp"

#include <algorithm>
#include <cmath>

#include "ChgPhasSurch/CHGPHAS_CLASSE_ETAT.hpp"
#include "ChgPhasSurch/QOR_CHGPHS_STR_MOD.hpp"
#include "Decode/DEC_GRAMMAIRE_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Decode/QOR_TRANSFORM_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Graphique/XXVCP_VCP_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"

namespace DS1_VISU_PHASAGE_MOD {

namespace {

namespace CE = CHGPHAS_CLASSE_ETAT;
namespace CS = QOR_CHGPHS_STR_MOD;

// Messages of the displays.
inline constexpr int MSG_CHARGES = 1109, MSG_SYNTAXE = 1105, MSG_MEMOIRE = 1068;
enum : int {
  CHG_MEMOIRE = 1, CHG_BASE = 2, CHG_ZONE = 3, CHG_ABSENT = 4, CHG_VIDE = 6,
  CHG_ETAT_SANS_PHASAGE = 7, CHG_ETAT_ABSENT = 8, CHG_PHASAGE_ABSENT = 9, CHG_BOUCLE = 10,
  CHG_AUCUN = 11,
};
inline constexpr int SYNTAXE_VISU = 3;

// Management-table codes of the phasing digit.
inline constexpr int BAR_CACHE = -11, BAR_CONSTRUIT = -10, BAR_NOUVEAU = -12, BAR_VIEILLIR = -14;
inline constexpr int APP_CACHE = -8, APP_CONSTRUIT = -7, APP_NOUVEAU = -9, APP_VIEILLIR = -11;

// One instruction of a record, read whole.
struct Instruction {
  std::array<std::int32_t, 7> p{};
  std::vector<double> param, liste;
  int code() const { return p[0]; }
};
Instruction LIRE_INSTRUCTION(const CS::CHGPHS0_STR& r, std::int32_t i) {
  Instruction in;
  in.p = CS::CHGPHS_STR0_PARAMS(r, i);
  in.param.assign(std::size_t(std::max(in.p[5], 0)), 0.0);
  in.liste.assign(std::size_t(std::max(in.p[6], 0)), 0.0);
  CS::CHGPHS_STR0_LIRE_TAB_PARAM(r, in.param, i);
  CS::CHGPHS_STR0_LIRE_TAB_LIST(r, in.liste, i);
  return in;
}

// The drawing-list record of a load instruction (kind 10); `numero` the
// case (positive) or the negated phasing.
std::vector<double> ENREG_CHARGE(const Instruction& in, std::int32_t numero, int couleur, int icomp, int ival) {
  const std::size_t P = in.param.size(), Q = in.liste.size();
  std::vector<double> e = {double(ENREG_DESSIN_CHARGE), 0, double(11 + P + Q), 0, double(in.code()),
                           double(numero), double(couleur), double(icomp), double(ival), double(P),
                           double(in.p[6])};
  e.insert(e.end(), in.param.begin(), in.param.end());
  e.insert(e.end(), in.liste.begin(), in.liste.end());
  return e;
}

// Draws a load instruction and appends its record; false when the record
// has no room.
bool DESSINER_CHARGE(DS1_ENVIRONNEMENT_PHASAGE& env, const Instruction& in, std::int32_t numero, int couleur,
                     int icomp, int ival) {
  const double boite[4] = {0, 0, 0, 0};
  int ires = 0;
  DS1_DESSIN_SELECTIONCHARGE(env.CHARGES(), 0, couleur, in.code(), icomp, ival, in.param.data(), in.p[6],
                             in.liste.data(), boite, ires);
  return env.AJOUTER_ENREGISTREMENT(ENREG_CHARGE(in, numero, couleur, icomp, ival));
}

void TOUT(DS1_ENVIRONNEMENT_PHASAGE& env, int code_barres, int code_appuis) {
  env.MAJ_BARRES(code_barres, {});
  env.MAJ_CABLES(code_barres, {});
  env.MAJ_APPUIS(code_appuis, {});
}

// The pairs (state number, rank) of the top phasing's saved states.
std::vector<std::pair<double, std::int32_t>> TABLE_ETATS(const Phasage& P) {
  std::vector<std::pair<double, std::int32_t>> etats;
  CS::CHGPHS0_STR r;
  bool existe = false;
  int ier = 0;
  CS::CHGPHS_STR_LIRE_EN_BD(r, P.NUM_PHASAGE_VISU, true, existe, ier);
  if (ier != 0 || !existe) return etats;
  for (std::int32_t i = 1; i <= CS::CHGPHS_STR0_NB_INSTR1(r); ++i) {
    const Instruction in = LIRE_INSTRUCTION(r, i);
    if (in.code() == CE::DCX_RETOUR) break;
    if (in.code() == CE::DCX_ETAT_SAUVER && !in.param.empty()) etats.emplace_back(in.param[0], in.p[1]);
  }
  return etats;
}

void EFFACER_LIGNES(Phasage& P) {
  for (LignePhasage& l : P.TAB_PHASAGES_VISU) l = LignePhasage{};
}

// Targets of one step command.
struct Cibles {
  double date = 0;
  std::int32_t rang = 0, nb_pas = 0, faits = 0;
  bool arret_date = false, arret = false, echec = false;
};

// The echo line of an instruction of phasing p: the instruction whole (its
// prompt title without its outer blanks), then the phase, the data-file
// line and the date; the step's caption in the legend the same (the
// instruction first: a legend too short for it all keeps it).
void ECHO_INSTRUCTION(Phasage& P, DS1_ENVIRONNEMENT_PHASAGE& env, std::int32_t p, std::int32_t ligne) {
  const std::size_t d = P.TPRMPT.find_first_not_of(' ');
  const std::string instruction =
      d == std::string::npos ? "" : P.TPRMPT.substr(d, P.TPRMPT.find_last_not_of(' ') + 1 - d);
  const std::string date_echo = FMT_FORTRAN_MOD::FMT_F(P.DATE_COURANTE, 8, 1);
  P.LIGNE_ECHO = instruction + "    Phase:" + FMT_FORTRAN_MOD::FMT_I(p, 5) +
                 " Ligne:" + FMT_FORTRAN_MOD::FMT_I(ligne, 5) + " date:" + date_echo;
  env.ECHO(P.LIGNE_ECHO);
  const std::string date = date_echo.substr(date_echo.find_first_not_of(' '));
  P.LEGENDE_PHASAGE = P.NUM_PHASAGE_VISU;
  P.LEGENDE_ETAPE = instruction + " - phase " + std::to_string(p) + " ligne " + std::to_string(ligne) + " date " + date;
}

// A continuation: each listed phasing in a free row (the table grows when
// none is free); false (failure) when one is already in the table. A listed
// phasing that is not defined is said and skipped; when none is left the
// continuing phasing goes on with its next instruction (replaying this one
// again would say it for ever).
bool CONTINUER(Phasage& P, const Instruction& in) {
  bool ajoute = false;
  for (double qd : in.liste) {
    const auto q = std::int32_t(qd);
    bool existe = false;
    int ier = 0;
    CS::CHGPHS_STR_EXISTENCE_NUM_BD(true, q, existe, ier);
    if (ier != 0) break;
    if (!existe) {
      QORERR_MOD::QORERR_SIGNALER(MSG_CHARGES, q, CHG_PHASAGE_ABSENT);
      continue;
    }
    std::size_t libre = P.TAB_PHASAGES_VISU.size();
    for (std::size_t r = 0; r < P.TAB_PHASAGES_VISU.size(); ++r) {
      const std::int32_t n = P.TAB_PHASAGES_VISU[r].num;
      if (n == q || n == -q) {
        QORERR_MOD::QORERR_SIGNALER(MSG_CHARGES, q, CHG_BOUCLE);
        return false;
      }
      if (n == 0) {
        libre = r;
        break;
      }
    }
    if (libre == P.TAB_PHASAGES_VISU.size()) P.TAB_PHASAGES_VISU.emplace_back();
    P.TAB_PHASAGES_VISU[libre] = {q, P.RANG_COURANT, 0};
    ++P.TAB_PHASAGES_VISU[std::size_t(P.RANG_COURANT - 1)].attente;
    ajoute = true;
  }
  if (ajoute) P.NUM_INSTR_COURANTE = 0;
  return true;
}

// Internal numbers of user numbers (0 for an object that does not exist).
std::vector<double> INTERNES(const std::vector<double>& liste, void (*chercher)(std::int32_t, std::int32_t&)) {
  std::vector<double> internes;
  for (double n : liste) {
    std::int32_t i = 0;
    chercher(std::int32_t(n), i);
    internes.push_back(double(i));
  }
  return internes;
}

// Executes instruction i of phasing p (row RANG_COURANT). Returns false
// when the loop must stop before finishing it (a date beyond the target).
enum class Suite { FINIE, REPRENDRE, QUITTER, ECHEC_MEMOIRE };
Suite EXECUTER(Phasage& P, DS1_ENVIRONNEMENT_PHASAGE& env, const Instruction& in, std::int32_t p, Cibles& c) {
  ++c.faits;
  const int code = in.code();
  if (code == CE::DCX_CHANGER_DATE) {
    const double d = in.param.empty() ? 0.0 : in.param[0];
    if (c.date != 0 && d > c.date) {
      P.DATE_COURANTE = c.date;
      if (!c.arret_date) {
        c.arret_date = true;
        --c.faits;
        return Suite::REPRENDRE;
      }
      --c.faits;
      return Suite::QUITTER;
    }
    if (c.date != 0)
      c.arret_date = false;
    else
      P.DATE_COURANTE = std::max(P.DATE_COURANTE, d);
  } else {
    c.arret_date = false;
  }
  if (P.RANG_COURANT == 1) P.DERNIER_RANG = in.p[1];
  ECHO_INSTRUCTION(P, env, p, in.p[2]);
  if (code == CE::DCX_SUITE_DE || code == CE::DCX_SUITE_DE_ET) {
    if (!CONTINUER(P, in)) c.echec = true;
  } else if (CE::MOT_DE_CHARGE(code)) {
    if (!DESSINER_CHARGE(env, in, -P.NUM_PHASAGE_VISU, P.ICOUL, 1, 0)) return Suite::ECHEC_MEMOIRE;
  } else if (code == CE::DCX_ACTIV_BARRES || code == CE::DCX_ACTIV_BARRES_ET) {
    env.MAJ_BARRES(BAR_NOUVEAU, INTERNES(in.liste, MDL_BARRE_RECHERCHE_NUM_INT));
  } else if (code == CE::DCX_ACTIV_APPUIS || code == CE::DCX_ACTIV_APPUIS_ET) {
    if (in.p[6] != 0) env.MAJ_APPUIS(APP_NOUVEAU, INTERNES(in.liste, MDL_APPUI_RECHERCHE_NUM_INT));
  } else if (code == CE::DCX_TENDRE || code == CE::DCX_TENDRE_ET) {
    if (in.p[6] != 0) env.MAJ_CABLES(BAR_NOUVEAU, in.liste);
  }
  return Suite::FINIE;
}

// The next row to replay (1-based), 0 when every row waits or is done.
int LIGNE_SUIVANTE(Phasage& P) {
  const int n = int(P.TAB_PHASAGES_VISU.size());
  for (int essai = 0; essai <= n; ++essai) {
    ++P.RANG_COURANT;
    if (P.RANG_COURANT > n || P.TAB_PHASAGES_VISU[std::size_t(P.RANG_COURANT - 1)].num == 0) P.RANG_COURANT = 1;
    const LignePhasage& l = P.TAB_PHASAGES_VISU[std::size_t(P.RANG_COURANT - 1)];
    if (l.num > 0 && l.attente <= 0) return P.RANG_COURANT;
  }
  return 0;
}

// The stepping loop; false when the command ends at once (no redraw).
bool BOUCLE(Phasage& P, DS1_ENVIRONNEMENT_PHASAGE& env, Cibles& c) {
  for (;;) {
    if (LIGNE_SUIVANTE(P) == 0) break;
    LignePhasage& ligne = P.TAB_PHASAGES_VISU[std::size_t(P.RANG_COURANT - 1)];
    const std::int32_t p = ligne.num;
    CS::CHGPHS0_STR r;
    bool existe = false;
    int ier = 0;
    CS::CHGPHS_STR_LIRE_EN_BD(r, p, true, existe, ier);
    if (ier != 0 || !existe || P.NUM_INSTR_COURANTE > CS::CHGPHS_STR0_NB_INSTR1(r)) break;
    const Instruction in = LIRE_INSTRUCTION(r, P.NUM_INSTR_COURANTE);
    if (in.code() == CE::DCX_RETOUR) {
      P.FIN_PHASAGE_VISU = 10;
      env.MENU_RESULTATS_SUIVANT();
      if (ligne.appelant != 0) {
        ligne.num = -p;
        --P.TAB_PHASAGES_VISU[std::size_t(ligne.appelant - 1)].attente;
        P.NUM_INSTR_COURANTE = 2;
        continue;
      }
      P.NUM_PHASAGE_VISU = 0;
      EFFACER_LIGNES(P);
      P.DERNIER_RANG = 0;
      P.DATE_COURANTE = 0;
      P.NUM_INSTR_COURANTE = 1;
      if (!P.LEGENDE_ETAPE.empty()) P.LEGENDE_ETAPE = "fin du phasage - " + P.LEGENDE_ETAPE;
      break;
    }
    Instruction lu = in;
    if (in.p[3] >= 1) {
      std::vector<char> t(std::size_t(in.p[3]), ' ');
      CS::CHGPHS_STR0_LIRE_TIT_PROMPT(r, t, P.NUM_INSTR_COURANTE);
      P.TPRMPT.assign(t.begin(), t.end());
      lu.p[3] = 0;  // read here
    }
    const Suite s = EXECUTER(P, env, lu, p, c);
    if (s == Suite::ECHEC_MEMOIRE) {
      QORERR_MOD::QORERR_SIGNALER(MSG_MEMOIRE, 1);
      return false;
    }
    if (s == Suite::REPRENDRE) continue;
    if (s == Suite::QUITTER) break;
    c.arret = (c.rang > 0 && P.RANG_COURANT == 1 && P.DERNIER_RANG == c.rang) || (c.nb_pas > 0 && c.faits == c.nb_pas);
    if (c.echec) break;
    ++P.NUM_INSTR_COURANTE;
    if (c.arret) break;
  }
  return true;
}

}  // namespace

void DS1_PHASAGE_CHOISIR(Phasage& phasage, DS1_ENVIRONNEMENT_PHASAGE& env, std::int32_t n, bool par_etat, int couleur) {
  Phasage& P = phasage;
  P.ICOUL = couleur;
  P.LEGENDE_ETAPE.clear();
  TOUT(env, BAR_CACHE, APP_CACHE);
  env.EFFACER_ECRAN();
  P.NUM_PHASAGE_VISU = 0;
  std::int32_t choisi = n;
  if (par_etat) {
    choisi = 0;
    std::int32_t k = 1;
    int ier = 0;
    while (choisi == 0) {
      std::int32_t trouve = 0;
      CS::CHGPHS_STR_RECHERCH_NUM_BD(true, trouve, 2, k, ier);
      if (ier != 0) break;
      CS::CHGPHS0_STR r;
      bool existe = false;
      CS::CHGPHS_STR_LIRE_EN_BD(r, trouve, true, existe, ier);
      if (ier != 0) break;
      for (std::int32_t i = 1; i <= CS::CHGPHS_STR0_NB_INSTR1(r) && choisi == 0; ++i) {
        const Instruction in = LIRE_INSTRUCTION(r, i);
        if (in.code() == CE::DCX_RETOUR) break;
        if (in.code() == CE::DCX_ETAT_SAUVER && !in.param.empty() && in.param[0] == double(n)) choisi = trouve;
      }
      k = trouve + 1;
    }
    if (choisi == 0) {
      QORERR_MOD::QORERR_SIGNALER(MSG_CHARGES, n, CHG_ETAT_SANS_PHASAGE);
      return;
    }
  }
  bool existe = false;
  int ier = 0;
  CS::CHGPHS_STR_EXISTENCE_NUM_BD(true, choisi, existe, ier);
  if (ier != 0) return;
  if (!existe) {
    QORERR_MOD::QORERR_SIGNALER(MSG_CHARGES, choisi, CHG_PHASAGE_ABSENT);
    return;
  }
  P.NUM_PHASAGE_VISU = choisi;
  env.STRUCTURE_AU_DESSIN();
  P.REPRISE_DEBUT = true;
  P.DERNIER_RANG = 0;
  P.DATE_COURANTE = 0;
  if (par_etat) DS1_PHASAGE_AVANCER(phasage, env, PAS_ETAT, double(n));
}

void DS1_PHASAGE_AVANCER(Phasage& phasage, DS1_ENVIRONNEMENT_PHASAGE& env, int mode, double valeur) {
  Phasage& P = phasage;
  if (P.NUM_PHASAGE_VISU == 0) return;
  // A rank, a state or a count no integer holds is said (1116); nothing moves.
  std::int32_t entier = 0;
  if ((mode == PAS_RANG || mode == PAS_ETAT || mode == PAS_N) && !DEC_MOD::DEC_ENTIER(valeur, entier)) return;
  env.MAJ_BARRES(BAR_VIEILLIR, {});
  env.MAJ_CABLES(BAR_VIEILLIR, {});
  env.MAJ_APPUIS(APP_VIEILLIR, {});
  Cibles c;
  switch (mode) {
    case PAS_RANG: c.rang = entier; break;
    case PAS_DATE: c.date = valeur; break;
    case PAS_ETAT: {
      const auto etats = TABLE_ETATS(P);
      const auto it = std::find_if(etats.begin(), etats.end(), [&](const auto& e) { return e.first == valeur; });
      if (it == etats.end()) {
        QORERR_MOD::QORERR_SIGNALER(MSG_CHARGES, entier, CHG_ETAT_ABSENT);
        return;
      }
      c.rang = it->second;
      break;
    }
    case PAS_UN: c.nb_pas = 1; break;
    case PAS_N: c.nb_pas = entier; break;
    case PAS_JOURS: c.date = P.DATE_COURANTE + valeur; break;
    default: break;
  }
  if ((c.date != 0 && c.date < P.DATE_COURANTE) || (c.rang != 0 && c.rang < P.DERNIER_RANG)) P.REPRISE_DEBUT = true;
  if (P.REPRISE_DEBUT) {
    // Replayed from its start, the phasing builds everything again.
    TOUT(env, BAR_CACHE, APP_CACHE);
    EFFACER_LIGNES(P);
    if (P.TAB_PHASAGES_VISU.empty()) P.TAB_PHASAGES_VISU.emplace_back();
    P.TAB_PHASAGES_VISU[0].num = P.NUM_PHASAGE_VISU;
    P.DERNIER_RANG = 0;
    P.DATE_COURANTE = 0;
    P.REPRISE_DEBUT = false;
    P.RANG_COURANT = 0;
    P.NUM_INSTR_COURANTE = 1;
  }
  if (!BOUCLE(P, env, c)) return;
  // The step is shown whenever it carried out an instruction, the step that
  // reaches the phasing's end included (its last instructions drawn); a step
  // after the end does nothing. Shown on an erased screen: the objects it
  // hid again are gone, and its caption is not drawn over the last one.
  if (P.NUM_PHASAGE_VISU != 0 || c.faits > 0) {
    env.EFFACER_REDESSINER();  // the step before gone
  }
}

void DS1_PHASAGE_QUITTER(Phasage& phasage, DS1_ENVIRONNEMENT_PHASAGE& env) {
  TOUT(env, BAR_CONSTRUIT, APP_CONSTRUIT);
  phasage.NUM_PHASAGE_VISU = 0;
  phasage.LEGENDE_ETAPE.clear();
  env.EFFACER_REDESSINER();
}

}  // namespace DS1_VISU_PHASAGE_MOD

void DS1_VISUALISATIONPHASAGE(DS1_VISU_PHASAGE_MOD::Phasage& phasage, int& statut) {
  DS1_VISU_PHASAGE_MOD::Phasage& P = phasage;
  P.NUM_PHASAGE_VISU = 0;
  P.LEGENDE_ETAPE.clear();
  std::int32_t nb = 0;
  statut = 0;
  QOR_CHGPHS_STR_MOD::CHGPHS_STR_RECHERCHE_LST_EN_BD(true, 0, nb, {}, statut);
  if (statut != 0) return;
  P.TAB_PHASAGES_VISU.assign(std::size_t(std::max(nb, 1)), DS1_VISU_PHASAGE_MOD::LignePhasage{});
  P.RANG_COURANT = 0;
  P.NUM_INSTR_COURANTE = 1;
}

void DS1_VISUALISATIONCHARGE(DS1_ENVIRONNEMENT_PHASAGE& env, int ICOUL, int ICOMP, int IVAL, int nb,
                             const double* liste) {
  namespace V = DS1_VISU_PHASAGE_MOD;
  namespace CS = QOR_CHGPHS_STR_MOD;
  using V::CHG_BASE;
  const bool tous = nb < 1;
  int statut = 0, montres = 0;
  std::int32_t k = 0;
  for (;;) {
    ++k;
    std::int32_t cas = 0;
    int ier = 0;
    if (tous) {
      CS::CHGPHS_STR_RECHERCH_NUM_BD(false, cas, 2, k, ier);
      if (ier == 1) break;
      if (ier != 0) {
        statut = CHG_BASE;
        break;
      }
      k = cas;
    } else {
      if (k > nb) break;
      if (!DEC_MOD::DEC_ENTIER(liste[k - 1], cas)) continue;  // said (1116); the next number
      bool existe = false;
      CS::CHGPHS_STR_EXISTENCE_NUM_BD(false, cas, existe, ier);
      if (ier != 0) {
        statut = CHG_BASE;
        break;
      }
      if (!existe) {
        QORERR_MOD::QORERR_SIGNALER(V::MSG_CHARGES, cas, V::CHG_ABSENT);
        continue;
      }
    }
    CS::CHGPHS0_STR r;
    bool existe = false;
    CS::CHGPHS_STR_LIRE_EN_BD(r, cas, false, existe, ier);
    if (ier != 0 || !existe) {
      statut = CHG_BASE;
      break;
    }
    ++montres;
    std::int32_t lg = 0;
    CS::CHGPHS_STR0_LIRE_TITRE(r, lg);
    std::vector<char> titre(std::size_t(std::max(lg, 0)), ' ');
    CS::CHGPHS_STR0_LIRE_TITRE(r, lg, titre);
    const std::string texte(titre.begin(), titre.end());
    env.LEGENDE(ICOUL, 1, cas, -1, texte);
    std::vector<double> leg = {double(V::ENREG_LEGENDE_CHARGE), 0, double(9 + lg), 0, 1, double(cas), double(ICOUL),
                               -1, double(lg)};
    for (char ch : texte) leg.push_back(double(QOR_TRANSFORM_CAR_CODASCII_MOD::QOR_TRANSFORM_CAR_CODASCII(ch, 1)));
    if (!env.AJOUTER_ENREGISTREMENT(leg)) {
      statut = V::CHG_MEMOIRE;
      break;
    }
    int charges = 0;
    for (std::int32_t i = 1; i <= CS::CHGPHS_STR0_NB_INSTR1(r) && statut == 0; ++i) {
      const V::Instruction in = V::LIRE_INSTRUCTION(r, i);
      if (in.code() == CHGPHAS_CLASSE_ETAT::DCX_RETOUR) break;
      if (CHGPHAS_CLASSE_ETAT::MOT_DE_CHARGE(in.code())) ++charges;
      if (!V::DESSINER_CHARGE(env, in, cas, ICOUL, ICOMP, IVAL)) statut = V::CHG_MEMOIRE;
    }
    if (statut != 0) break;
    // A case with nothing to draw is said.
    if (charges == 0) QORERR_MOD::QORERR_SIGNALER(V::MSG_CHARGES, cas, V::CHG_VIDE);
  }
  if (statut != 0)
    QORERR_MOD::QORERR_SIGNALER(V::MSG_CHARGES, 1, statut);
  else if (montres == 0 && tous)
    QORERR_MOD::QORERR_SIGNALER(V::MSG_CHARGES, 0, V::CHG_AUCUN);
}

void DS1_VISUALISATION_DEF_PHASAGE(DS1_VISU_PHASAGE_MOD::Phasage& phasage, DS1_ENVIRONNEMENT_PHASAGE& env,
                                   CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA) {
  namespace V = DS1_VISU_PHASAGE_MOD;
  for (;;) {
    DEC_MOD::TVD_X(2) = 13;
    std::int32_t position = 1, nb_icle = 0, nb_x = 0, nb_msg = 0, cas = 0;
    int ier = 0;
    std::vector<std::int16_t> travail;
    const auto g = XXVCP_VCP_MOD::GRAMMAIRE_VCP(travail);
    DEC_DECODAGE_GLOBAL_LIGNES(position, int(g.pt_seqs.size()) - 1, g.pt_seqs, g.tab_seqs, nb_icle,
                               DEC_MOD::TVD_ICLE.span(), nb_x, DEC_MOD::TVD_X.span(), nb_msg, DEC_MOD::TVD_IMSG.span(),
                               cas, CAR, VA, KA, ier);
    if (ier != 0) return;
    const double x1 = DEC_MOD::TVD_X(1);
    switch (cas) {
      case XXVCP_VCP_MOD::VCP_CAS_CHOISIR: {
        // A number or a colour no integer holds is said (1116): nothing chosen.
        std::int32_t numero = 0, couleur = 0;
        if (DEC_MOD::DEC_ENTIER(x1, numero) && DEC_MOD::DEC_ENTIER(DEC_MOD::TVD_X(2), couleur, "couleur"))
          V::DS1_PHASAGE_CHOISIR(phasage, env, numero, DEC_MOD::TVD_ICLE(2) == 1, couleur);
        break;
      }
      case XXVCP_VCP_MOD::VCP_CAS_AVANCER: V::DS1_PHASAGE_AVANCER(phasage, env, DEC_MOD::TVD_ICLE(1), x1); break;
      case XXVCP_VCP_MOD::VCP_CAS_QUITTER:
        V::DS1_PHASAGE_QUITTER(phasage, env);
        DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;  // the leave word is the line's own
        return;
      case XXVCP_VCP_MOD::VCP_CAS_CHARGES: {
        std::int32_t couleur = 0;
        if (!DEC_MOD::DEC_ENTIER(DEC_MOD::TVD_X(2), couleur, "couleur")) return;
        phasage.ICOUL = couleur;
        const std::vector<double> liste = MDL_MODELE_MOD::MDL_LISTE_LUE(VA);
        DS1_VISUALISATIONCHARGE(env, phasage.ICOUL, 1, 0, int(liste.size()), liste.data());
        return;
      }
      case XXVCP_VCP_MOD::VCP_CAS_AUTRE:
        return;
      default:
        QORERR_MOD::QORERR_SIGNALER(V::MSG_SYNTAXE, V::SYNTAXE_VISU);
        return;
    }
  }
}
