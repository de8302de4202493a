// The combination and envelope command: decoding loop, terms stored in the
// computation zone, option lookup, governing components, engine call and its
// retry through "+tmp".
//
// Layout in the zone (integer view KB, real view WB of the same bytes), from
// the top noted at the start: one real reserved, then the term list FMT and
// the factors CF, which start at the same byte. Each term reserves n + 5
// integers (kind, link, factor position, count, the n numbers) then its
// factor slot(s); the list ends with one integer holding 22. Positions in a
// term are relative to the list's start (FMT) or to CF's start.
#include "Comb_Charg/QOR_DEF_COMB_CHARGES.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "BD/BD_NUM_MOD.hpp"
#include "BD/QOR_LST_CODES_MOD.hpp"
#include "Comb_Charg/CMB_DEC_COMB_CHARG_MOD.hpp"
#include "Comb_Charg/QOR_COMB_CHARG_MAIN_MOD.hpp"
#include "Comb_Charg/QOR_COMB_CHARG_MOD.hpp"
#include "Base/QOR_MOTS_CLES.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_GRAMMAIRE_MOD.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace {

using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_IMSG;
using DEC_MOD::TVD_X;
namespace V = VAKA_MOD;
namespace MAIN = QOR_COMB_CHARG_MAIN_MOD;

// Message 1053 and its parameters.
enum : int { MSG_COMB = 1053 };
enum : int { P_ZONE = 1, P_BD = 2, P_INCOMPATIBLE = 4, P_SYNTAXE = 5, P_COMPOSANTE = 6 };
// Where the interpretation resumes.
using namespace CMB_DEC_COMB_CHARG_MOD;
// Real slots the first call may fill (number, generalised stress), then a
// term's two factors.
constexpr std::int32_t NB_X_PREMIER = 4, NB_X_SUIVANTS = 2;
constexpr int NB_DRAPEAUX = 17;

void LOC_MESSAGE(int param, int valeur = 0) { QORERR_MOD::QORERR_SIGNALER(MSG_COMB, param, valeur); }

// One execution of the command.
struct Definition {
  CAR_MOD::TabCar& CAR;
  VUES::VueV VA, WB;
  VUES::VueK KA, KB;
  // the zone as noted at the start
  std::int32_t taille = 0, sommet = 0, util = 0;
  std::int32_t i_fmt = 0, i_cf = 0;  // first word of FMT (KB), of CF (WB)
  std::int32_t i_fin = 0;            // the end word of FMT (KB)
  // option lookup
  bool recherche = true;
  std::array<std::int32_t, 3> chiffres{};
  std::int32_t lg_titre = 0;

  void liberer() {
    int s = 0;
    V::VAKA_MODIFICATION_SOMMET_PILE(sommet, KB, s);
  }
  // Reserves n elements of a kind; false after message 1053/1.
  bool reserver(std::int32_t n, int genre, std::int32_t& indice) {
    int s = 0;
    V::VAKA_ALLOCATION(V::MODE_RESERVE, n, genre, indice, WB, KB, s);
    if (s == 0) return true;
    LOC_MESSAGE(P_ZONE);
    return false;
  }
  std::int32_t sommet_entier() {
    std::int32_t i = 0;
    int s = 0;
    V::VAKA_ALLOCATION(V::MODE_INDICE, 0, V::GENRE_ENTIER, i, WB, KB, s);
    return i;
  }
};

// Set-up: the zone noted, one real reserved, the starts of FMT and CF.
bool LOC_PREPARER(Definition& d) {
  std::int32_t max = 0;
  int s = 0;
  V::VAKA_INFORMATIONS(d.taille, d.sommet, max, d.util, d.KB, s);
  if (s != 0) {
    LOC_MESSAGE(P_ZONE);
    return false;
  }
  std::int32_t r = 0;
  if (!d.reserver(1, V::GENRE_REEL, r)) return false;
  V::VAKA_ALLOCATION(V::MODE_INDICE, 0, V::GENRE_ENTIER, d.i_fmt, d.WB, d.KB, s);
  V::VAKA_ALLOCATION(V::MODE_INDICE, 0, V::GENRE_REEL, d.i_cf, d.WB, d.KB, s);
  if (s != 0) {
    LOC_MESSAGE(P_ZONE);
    d.liberer();
    return false;
  }
  return true;
}

// The first stored case of an envelope, moving-load or time-history term
// gives the concomitance digits of its prologue (once): a history's are its
// pivots. False after a database failure (message given).
bool LOC_RECHERCHE_OPTIONS(Definition& d, std::int32_t t) {
  namespace R = QOR_RESU_RESULTATS;
  const int genre = d.KB(t);
  if (!d.recherche || (genre != R::RES_ENVELOPPE && genre != R::RES_SURCHARGE && genre != R::RES_HISTOIRE))
    return true;
  std::string nom, nom2;
  QOR_LST_CODES_MOD::LST_NOMS_CONNEXIONS(genre, nom, nom2);
  std::int32_t trouve = 0;
  bool ok = false;
  int s = 0;
  const std::int32_t n = d.KB(t + 3);
  if (n < 0) {
    QOR_LST_CODES_MOD::LST_RECHERCH_NUM_BD(nom, trouve, QOR_LST_CODES_MOD::REL_SUIVANT, 1, s);
    ok = s == QOR_LST_CODES_MOD::LST_OK;
    if (s == QOR_LST_CODES_MOD::LST_ABSENT) s = 0;  // nothing stored
  }
  for (std::int32_t k = 1; k <= n && !ok && s == 0; ++k) {
    const std::int32_t c = d.KB(t + 3 + k);
    if (c < 1 || c > BD_NUM_MOD::BD_NUM_MAX) continue;  // no case lies outside the keys
    QOR_LST_CODES_MOD::LST_EXIST_NUM_BD(nom, c, ok, s);
    if (ok) trouve = c;
  }
  if (s != 0) {
    LOC_MESSAGE(P_SYNTAXE);
    return false;
  }
  if (!ok) return true;  // still pending
  std::array<std::int32_t, 9> p{};
  QOR_RESU_RESULTATS::RESU_LIRE_BD_PROLOGUE(genre, trouve, p, s);
  if (s != 0) {
    LOC_MESSAGE(P_BD);
    return false;
  }
  const auto lp = QOR_RESU_RESULTATS::LOC_PROLOGUE_1(p);
  d.chiffres = {lp.unites, lp.dizaines, lp.centaines};
  d.recherche = false;
  return true;
}

// Stores the term just decoded (cases 1 to 4). False when the command must
// stop (message given).
bool LOC_STOCKER_TERME(Definition& d, std::int32_t nb_x_lus, std::int32_t nb_x_permis) {
  const bool tous = TVD_ICLE(COMB_ICLE_TOUT) == 1;
  const std::int32_t n = tous ? 0 : std::max(DEC_MOD::DEC_LISTE_NB(), 0);
  std::int32_t t = 0;
  if (!d.reserver(n + 5, V::GENRE_ENTIER, t)) return false;
  d.KB(t) = TVD_ICLE(COMB_ICLE_GENRE) == 0 ? 1 : TVD_ICLE(COMB_ICLE_GENRE);
  if (tous) {
    d.KB(t + 3) = -1;
  } else {
    d.KB(t + 3) = n;
    const std::int32_t o = DEC_MOD::DEC_LISTE_ORIGINE();
    for (std::int32_t k = 1; k <= n; ++k) {
      std::int32_t c = 0;
      DEC_MOD::DEC_ENTIER(d.VA(o + k - 1), c, "numero de cas");
      d.KB(t + 3 + k) = c;
    }
  }
  // The factor slot(s).
  const bool plage = TVD_ICLE(COMB_ICLE_ENV_COMB) == 1;
  std::int32_t f = 0;
  if (!d.reserver(plage ? 2 : 1, V::GENRE_REEL, f)) return false;
  if (plage) {
    const double a = TVD_X(COMB_X_FACTEUR), b = nb_x_lus >= 2 ? TVD_X(COMB_X_FACTEUR + 1) : a;
    TVD_X(COMB_X_FACTEUR + 1) = b;
    d.WB(f) = std::min(a, b);
    d.WB(f + 1) = std::max(a, b);
  } else {
    if (nb_x_lus >= nb_x_permis) LOC_MESSAGE(P_SYNTAXE);  // two factors on a plain term: the first is kept
    d.WB(f) = TVD_X(COMB_X_FACTEUR);
  }
  d.KB(t + 1) = d.sommet_entier() - d.i_fmt + 1;
  d.KB(t + 2) = f - d.i_cf + 1;
  return LOC_RECHERCHE_OPTIONS(d, t);
}

// Governing components of an envelope, from the options and, for what they
// leave open, from the digits of the option lookup.
std::array<std::int32_t, 3> LOC_PIVOTS_ENVELOPPE(const Definition& d) {
  // A node displacement governs the bar displacement too.
  std::int32_t contrg = 0;
  if (TVD_ICLE(COMB_ICLE_ENV_CONTRG) >= 1 && TVD_X(COMB_X_ENV_NUMERO_CONTRG) > 0 &&
      !DEC_MOD::DEC_ENTIER(TVD_X(COMB_X_ENV_NUMERO_CONTRG), contrg, "contrainte generalisee"))
    contrg = 0;
  TVD_ICLE(COMB_ICLE_ENV_EFFORT) = QOR_RESU_RESULTATS::RESU_CODE_PILOTE_BARRE(
      TVD_ICLE(COMB_ICLE_ENV_EFFORT), TVD_ICLE(COMB_ICLE_ENV_DEPLA), TVD_ICLE(COMB_ICLE_ENV_CONTRAINTE), contrg,
      TVD_ICLE(COMB_ICLE_ENV_PRESSION));
  if (d.chiffres[0] >= 1 && TVD_ICLE(COMB_ICLE_ENV_DEPLA) == 0) TVD_ICLE(COMB_ICLE_ENV_DEPLA) = d.chiffres[0] - 1;
  if (d.chiffres[1] >= 1 && TVD_ICLE(COMB_ICLE_ENV_REACTION) == 0) TVD_ICLE(COMB_ICLE_ENV_REACTION) = d.chiffres[1] - 1;
  if (d.chiffres[2] >= 1 && TVD_ICLE(COMB_ICLE_ENV_EFFORT) == 0) TVD_ICLE(COMB_ICLE_ENV_EFFORT) = d.chiffres[2] - 1;
  return {TVD_ICLE(COMB_ICLE_ENV_DEPLA), TVD_ICLE(COMB_ICLE_ENV_REACTION), TVD_ICLE(COMB_ICLE_ENV_EFFORT)};
}

// Saves (ecrire) or reads back the zone's integer words 1..t in "+tmp",
// key 1, one transfer. False on any failure of the base.
bool LOC_IMAGE_TMP(Definition& d, bool ecrire, std::int32_t t) {
  namespace ENR = VLD_ENREGISTREMENT_MOD;
  auto image = [&](ENR::Transferts& tr) { tr.entiers(d.KB, 1, t); };
  return (ecrire ? ENR::ENR_ECRIRE("+tmp", 1, image) : ENR::ENR_LIRE_STOCKE("+tmp", 1, image)) == ENR::ENR_OK;
}

int LOC_MOTEUR(Definition& d, int mode, std::int32_t numero, const std::array<std::int32_t, 3>& options,
               std::int32_t i_fmt, std::int32_t i_cf, const std::string& titre) {
  int s = 0;
  MAIN::QOR_COMBINAISONS_CHARGE(mode, numero, options, d.KB.depuis(i_fmt), d.WB.depuis(i_cf), d.lg_titre, titre, s);
  return s;
}

// The engine lacked room: the zone is saved, emptied, the list moved to its
// bottom, the engine run again, and the zone read back. A failed save stops
// before anything is changed: no image is read back then.
void LOC_REESSAYER(Definition& d, int mode, std::int32_t numero, const std::array<std::int32_t, 3>& options,
                   const std::string& titre) {
  const std::int32_t t = d.sommet_entier();
  if (!LOC_IMAGE_TMP(d, true, t)) {
    LOC_MESSAGE(P_BD);
    return;
  }
  // The list and its factors, from the start of FMT to the end word.
  const std::int32_t lg = d.i_fin - d.i_fmt + 1;
  std::vector<std::int32_t> copie(static_cast<std::size_t>(lg));
  d.KB.copier_vers(d.i_fmt, lg, copie.data());
  int s = 0;
  V::VAKA_INITIALISER(d.taille, d.util, d.KB, s);
  std::int32_t r = 0, i_fmt = 0, i_cf = 0;
  bool ok = s == 0 && d.reserver(1, V::GENRE_REEL, r);
  if (ok) {
    V::VAKA_ALLOCATION(V::MODE_INDICE, 0, V::GENRE_REEL, i_cf, d.WB, d.KB, s);
    ok = s == 0 && d.reserver(lg, V::GENRE_ENTIER, i_fmt);
  }
  if (ok) {
    d.KB.copier_depuis(i_fmt, lg, copie.data());
    if (LOC_MOTEUR(d, mode, numero, options, i_fmt, i_cf, titre) != 0) LOC_MESSAGE(P_ZONE);
  } else if (s != 0) {
    LOC_MESSAGE(P_ZONE);
  }
  if (!LOC_IMAGE_TMP(d, false, t)) LOC_MESSAGE(P_BD);
}

// End of the definition (cases 5 and 6): the end word, the governing
// components, the engine.
void LOC_TERMINER(Definition& d, int cas) {
  if (!d.reserver(1, V::GENRE_ENTIER, d.i_fin)) return;
  d.KB(d.i_fin) = MAIN::FMT_FIN;
  int mode = QOR_COMB_CHARG_MOD::MODE_COMBINAISON;
  std::array<std::int32_t, 3> options{};
  if (cas == COMB_CAS_FIN_ENV) {
    options = LOC_PIVOTS_ENVELOPPE(d);
    mode = TVD_ICLE(COMB_ICLE_ENV_COMB) == 1 ? QOR_COMB_CHARG_MOD::MODE_ENV_COMBINAISONS
                                             : QOR_COMB_CHARG_MOD::MODE_ENVELOPPE;
  }
  std::int32_t numero = 0;
  if (!DEC_MOD::DEC_ENTIER(TVD_X(COMB_X_NUMERO), numero, "numero de combinaison") ||
      !BD_NUM_MOD::BD_NUMERO_STOCKABLE(mode == QOR_COMB_CHARG_MOD::MODE_COMBINAISON ? "combinaison" : "enveloppe",
                                       numero))
    return;
  const std::string titre(d.lg_titre > 0 ? d.CAR.texte(DEC_MOD::DEC_POS_CHAINE, d.lg_titre) : std::string_view{});
  const int s = LOC_MOTEUR(d, mode, numero, options, d.i_fmt, d.i_cf, titre);
  if (s == MAIN::COMB_MEMOIRE) {
    LOC_REESSAYER(d, mode, numero, options, titre);
  } else if (s == MAIN::COMB_ECRITURE) {
    // message 2012 given by the engine
  } else if (s >= P_BD && s <= P_SYNTAXE) {
    LOC_MESSAGE(s);
  } else if (s != 0) {
    LOC_MESSAGE(P_BD);
  }
}

// True when the rest of a line that begins with COMB or ENV can only start
// a new definition: a number, for an envelope the optional COMB, then a
// quoted title (a term would carry a factor where the title stands).
bool LOC_NOUVELLE_DEFINITION(std::string_view reste) {
  std::size_t i = 0;
  auto blancs = [&] {
    while (i < reste.size() && (reste[i] == ' ' || reste[i] == '\t')) ++i;
  };
  blancs();
  const std::size_t debut = i;
  while (i < reste.size() && (std::isdigit(static_cast<unsigned char>(reste[i])) || reste[i] == '.' || reste[i] == '+'))
    ++i;
  if (i == debut) return false;
  blancs();
  const std::size_t mot = i;
  while (i < reste.size() && (std::isalnum(static_cast<unsigned char>(reste[i])) || reste[i] == '_')) ++i;
  if (i > mot && DEC_DICTIONNAIRE_MOD::DEC_CODE_MOT(reste.substr(mot, i - mot)) != QOR_MOTS_CLES::MOT_COMB)
    return false;
  blancs();
  return i < reste.size() && (reste[i] == '\'' || reste[i] == '"');
}

}  // namespace

void QOR_DEF_COMB_CHARGES(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB,
                          int& ier) {
  ier = 0;
  auto& g = CMB_DEC_COMB_CHARG_MOD::GRAM_COMB();
  g.reinitialiser();  // the command keyword stays pending: the grammar's first step reads it
  Definition d{CAR, VA, WB, KA, KB};
  if (!LOC_PREPARER(d)) return;
  for (int s = COMB_ICLE_GENRE; s <= COMB_ICLE_ENV_PRESSION; ++s) TVD_ICLE(s) = 0;
  TVD_X(COMB_X_NUMERO) = 1.0;
  DEC_MOD::DEC_LG_CHAINE = 0;
  // A line "COMB n 'title'" (or "ENV n ['COMB'] 'title'") ends this
  // definition and starts the next one; any other line is read as before.
  const int fin = DEC_MOD::DEC_ETAT_LECTEUR.code == QOR_MOTS_CLES::MOT_ENV ? COMB_CAS_FIN_ENV : COMB_CAS_FIN_COMB;
  DEC_GRAMMAIRE_MOD::GardeLignes garde([fin](int code) {
    const bool definition = (code == QOR_MOTS_CLES::MOT_COMB || code == QOR_MOTS_CLES::MOT_ENV) &&
                            LOC_NOUVELLE_DEFINITION(DEC_LECTEUR_MOD::DEC_RESTE_LIGNE());
    return definition ? fin : 0;
  });
  std::int32_t position = COMB_POS_DEBUT, nb_x = NB_X_PREMIER;
  bool paire = false;  // the term read is a pair that follows another on its line
  for (;;) {
    // The factor is 1 when none is given; a quiet NaN until the call tells.
    TVD_X(COMB_X_FACTEUR) = std::numeric_limits<double>::quiet_NaN();
    TVD_ICLE(COMB_ICLE_TOUT) = 0;
    const std::int32_t permis = nb_x;
    const int cas = g.decoder(position, permis, NB_DRAPEAUX, CAR, VA, KA, ier);
    nb_x = NB_X_SUIVANTS;
    const bool facteur_lu = !std::isnan(TVD_X(COMB_X_FACTEUR));
    if (!facteur_lu) TVD_X(COMB_X_FACTEUR) = 1.0;
    if (ier != 0) break;
    if (DEC_MOD::DEC_LG_CHAINE >= 1) d.lg_titre = DEC_MOD::DEC_LG_CHAINE;
    if (g.nb_msg_leves() > 0)
      for (int i = 1; i <= NB_DRAPEAUX; ++i)
        if (TVD_IMSG(i) != 0) LOC_MESSAGE(P_COMPOSANTE, i);
    const bool suivie = cas == COMB_CAS_TERME_PAIRE || cas == COMB_CAS_TERME_PAIRE_SEULE;
    if ((cas >= COMB_CAS_TERME_LIGNE && cas <= COMB_CAS_TERME_ENV_SEUL) || suivie) {
      // Pairs of cases and factor on one line: each has its factor, or
      // "CHARG 1 2 1.5" would be read as cases 1 and 1.5 under 2 and 1.
      if ((paire || suivie) && !facteur_lu) {
        LOC_MESSAGE(P_SYNTAXE);
        const int jeton = DEC_MOD::DEC_ETAT_LECTEUR.type;
        if (DEC_MOD::DEC_NB_MOTS_EN_ATTENTE > 0 && jeton != DEC_MOD::JETON_FIN_LIGNE &&
            jeton != DEC_MOD::JETON_FIN_ENTREE)
          DEC_JETON_MOD::DEC_SAUTER_LIGNE();  // the rest of the line, as for any syntax error
        break;
      }
      if (!LOC_STOCKER_TERME(d, g.nb_x_lus(), permis)) break;
      paire = suivie;
      position = cas == COMB_CAS_TERME_LIGNE          ? COMB_POS_APRES_TERME_LIGNE
                 : cas == COMB_CAS_TERME_SEUL         ? COMB_POS_APRES_TERME_SEUL
                 : cas == COMB_CAS_TERME_PAIRE        ? COMB_POS_APRES_PAIRE
                 : cas == COMB_CAS_TERME_PAIRE_SEULE  ? COMB_POS_APRES_PAIRE_SEULE
                 : cas == COMB_CAS_TERME_ENV_LIGNE    ? COMB_POS_APRES_TERME_ENV_LIGNE
                                                      : COMB_POS_APRES_TERME_ENV_SEUL;
      continue;
    }
    if (cas == COMB_CAS_FIN_COMB || cas == COMB_CAS_FIN_ENV) {
      LOC_TERMINER(d, cas);
      break;
    }
    if (cas == COMB_CAS_FIN_OPTIONS) {
      position = COMB_POS_TERMES_ENV;
      continue;
    }
    // Nothing to define (case 8), a syntax error (case 10), or a case the
    // grammar does not give: the definition stops.
    if (cas != COMB_CAS_RIEN) LOC_MESSAGE(P_SYNTAXE);
    break;
  }
  d.liberer();
}
