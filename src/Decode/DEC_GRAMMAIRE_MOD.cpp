// The grammar-table interpreter.
//
// One call walks the table from the given position; every piece of state is
// local to the call, so an inline item may run the interpreter again from
// inside a token read (result extraction). Tokens come from
// DEC_DECODAGE_SECONDAIRE_FICH; the pending count says whether the current
// token has been consumed (0) or is still in hand (1).
//
// Settled between the descriptions of the codes:
//  - -7 d re-arms only the -17 marks of column d; "-7" written directly
//    before its -8 (no operand) re-arms every mark of the choice;
//  - a -17 alternative does not match and its keyword stays pending;
//  - -14 a b: offset = trunc(b + a * X(1)), and X(2) := max(X(1), X(2));
//  - -9 leaves the last token pending only when a token has been read during
//    the call or was pending at entry (a handler that consumed its keyword
//    and reaches -9 at once never gets its keyword back);
//  - a keyword step met by another keyword, a text or an invalid token is a
//    hard syntax error (message 1096, status 100); met by a number or by the
//    end of the line (tokens whose code is 0) it is the sequence's own syntax
//    case with status 0, as -15 gives it, so that a block command (nodes,
//    bars) reports the line and goes on with the next one;
//  - a syntax error always skips the rest of the line, also on the path with
//    message 1096 (status 100), so that the decoder resumes on the next line;
//    on the silent path the line is recorded for the command's own message;
//  - a list that cannot be read (-3) is reported and is a hard syntax error
//    (status 100): the command stops, decoding goes on after the line;
//  - -11 only sets the continuation prompt: after a ";" the rest of the line
//    is read before a new one;
//  - a slot outside its table is never written: message 1096 (ERR_SLOT) and
//    the interpretation goes on.
#include "Decode/DEC_GRAMMAIRE_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/DEC_LISTE_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"

using DEC_MOD::DEC_ETAT_LECTEUR;
using DEC_MOD::DEC_NB_MOTS_EN_ATTENTE;

namespace DEC_GRAMMAIRE_MOD {

namespace {

std::map<int, Grammaire> grammaires;
FonctionGarde garde_lignes;
std::string jeton_syntaxe;

// Grammar of the result-extraction item (number 43), after its keyword:
//   <family> n [MAX|MIN] NOEUD m                      case 1  node result
//   GEOMETRIE NOEUD m                                 case 2  node coordinates
//   <family> n [MAX|MIN] APPUI m                      case 3  support reactions
//   LONGUEUR BARRE m                                  case 4  bar length
//   <family> n [MAX|MIN] BARRE m SECTION s <result>   case 5  DEPLA EFFORT CONTR PRESS, CONTRG k
//                      ... SECTION s ACCELERATIONS    case 7, VITESSES case 8 (envelopes)
//   <family> n CABLE m POINT p                        case 6  cable point
//   FLAMB FACTEUR k                                   case 9  critical-load factor of mode k
//   anything else                                     case 10
// <family>: CHARG COMB ETAT PHAS ENV SURCH SPECT HISTO INCEN FLAMB, result
// kinds 1 2 3 4 5 6 12 14 15 13 in the slot EXTRACTION_ICLE_TYPE; the other
// slots named in SlotsExtraction (the header). Each end reads one token
// ahead, so the token after the item is left pending.
std::int16_t TAB_SEQS_EXTRACTION[] = {
    -8, 12, 6, 90, -1, 1, 1, -6, 89, 106, -1, 1, 2, -6, 89, 261, -1, 1, 3, -6, 89, 272, -1, 1, 4, -6, 89, 107, -1, 1, 5, -6, 89, 126, -1, 1, 6, -6, 89, 515, -1, 1, 12, -6, 89, 526, -1, 1, 14, -6, 89, 614, -1, 1, 15, -6, 89, 530, -1, 1, 13, -6, 78, 19, -6, 243, 0, 0, 0, 115, -6, 259, 0, 0, 0, -15, 10,  // 1
    -8, 1, 6, 640, -2, 5, 1, -6, 275, -6, 89,  // 78
    -2, 1, 1, -8, 2, 6, 140, -1, 4, 2, -6, 107, 222, -1, 4, 1, -6, 107,  // 89
    -8, 4, 6, 6, -2, 2, 1, -6, 136, 23, -2, 2, 1, -6, 141, 20, -2, 2, 1, -6, 146, 225, -2, 2, 1, -6, 217, -15, 10,  // 107
    -8, 0, 1, -9, 1,  // 136
    -8, 0, 1, -9, 3,  // 141
    -8, 1, 6, 100, -2, 3, 1, -6, 157, -15, 10,  // 146
    -8, 7, 6, 73, -1, 2, 73, -6, 204, 99, -1, 2, 99, -6, 204, 105, -1, 2, 105, -6, 204, 159, -1, 2, 159, -6, 204, 154, -1, 2, 154, -6, 209, 523, -6, 233, 0, 0, 0, 535, -6, 238, 0, 0, 0, -15, 10,  // 157
    -8, 0, 1, -9, 5,  // 204
    -2, 4, 1, -8, 0, 1, -9, 5,  // 209
    -8, 1, 6, 309, -2, 3, 1, -6, 228, -15, 10,  // 217
    -8, 0, 1, -9, 6,  // 228
    -8, 0, 1, -9, 7,  // 233
    -8, 0, 1, -9, 8,  // 238
    -8, 1, 6, 6, -2, 2, 1, -6, 254, -15, 10,  // 243
    -8, 0, 1, -9, 2,  // 254
    -8, 1, 6, 20, -2, 2, 1, -6, 270, -15, 10,  // 259
    -8, 0, 1, -9, 4,  // 270
    -8, 0, 1, -9, 9,  // 275
};
const std::int16_t PT_EXTRACTION[] = {1, 78, 89, 107, 136, 141, 146, 157, 204, 209, 217, 228, 233, 238, 243, 254, 259, 270, 275, 280};

void GRA_ENREGISTRER_EXTRACTION() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  grammaires.try_emplace(DEC_GRAMMAIRE_EXTRACTION, Grammaire{PT_EXTRACTION, TAB_SEQS_EXTRACTION});
}

// Steps allowed without consuming any input: beyond, the table loops.
constexpr int GRA_MAX_PAS_SANS_LECTURE = 100000;

// Text of the current token for messages.
std::string GRA_TEXTE_JETON() {
  const auto& e = DEC_ETAT_LECTEUR;
  switch (e.type) {
    case DEC_MOD::JETON_FIN_LIGNE:
      return "fin de ligne";
    case DEC_MOD::JETON_FIN_ENTREE:
      return "fin des donnees";
    case DEC_MOD::JETON_SEPARATEUR:
      return ",";
    case DEC_MOD::JETON_TEXTE:
      return std::string(1, '\'').append(CAR_MOD::CAR.texte(e.position, e.code)).append(1, '\'');
    default:
      return std::string(CAR_MOD::CAR.texte(e.position, e.lg_mot));
  }
}

struct Interprete {
  std::span<const std::int16_t> PT;
  std::span<std::int16_t> T;
  int nb_seq;
  std::span<std::int32_t> ICLE;
  std::span<double> X;
  std::span<std::int32_t> IMSG;
  CAR_MOD::TabCar& CAR;
  VUES::VueV VA;
  VUES::VueK KA;
  std::int32_t& nb_icle;
  std::int32_t nb_x_max;
  std::int32_t nb_x = 0;
  std::int32_t nb_msg = 0;
  int ier = 0;
  int base = 0;
  bool jeton_lu = false;  // a token was read, or was pending at entry
  int pas_sans_lecture = 0;
  bool slot_signale = false;
  bool fin_entree_vue = false;
  int fin_garde = 0;  // the case the line watch ended the command with

  // Code at 1-based position p; false (ERR_GRAMMAIRE) outside the table.
  // Read at every step of every line: the message stays out of line.
  bool code(std::int32_t p, int& c) {
    if (p < 1 || p > std::int32_t(T.size())) [[unlikely]] {
      c = 0;
      return hors_table(p);
    }
    c = T[size_t(p - 1)];
    return true;
  }
  [[gnu::cold, gnu::noinline]] bool hors_table(std::int32_t p) {
    DEC_LECTEUR_MOD::DEC_SIGNALER(DEC_MOD::ERR_GRAMMAIRE, "position " + std::to_string(p));
    ier = DEC_MOD::ERR_GRAMMAIRE;
    return false;
  }

  // Makes sure a token is in hand.
  bool assurer() {
    if (DEC_NB_MOTS_EN_ATTENTE <= 0) {
      DEC_DECODAGE_SECONDAIRE_FICH(CAR, VA, KA, ier);
      if (ier != 0) return false;
      // At the end of the input every read gives the same token: it does
      // not count as progress.
      if (type() != DEC_MOD::JETON_FIN_ENTREE) pas_sans_lecture = 0;
      if (garde_lignes && type() == DEC_MOD::JETON_MOT && DEC_LECTEUR_MOD::DEC_JETON_DEBUT_LIGNE()) {
        const FonctionGarde g = garde_lignes;
        fin_garde = g(DEC_ETAT_LECTEUR.code);
        if (fin_garde != 0) {
          jeton_lu = true;
          return false;
        }
      }
    }
    jeton_lu = true;
    return true;
  }
  void consommer() { DEC_NB_MOTS_EN_ATTENTE = 0; }
  int type() const { return DEC_ETAT_LECTEUR.type; }
  bool fin_ligne() const { return type() == DEC_MOD::JETON_FIN_LIGNE || type() == DEC_MOD::JETON_FIN_ENTREE; }

  int tdm(int k) const { return k >= 1 && k <= DEC_MOD::DEC_NB_ITDIM ? DEC_MOD::TDM_ITDIM(k) : 0; }

  void signaler_slot(const char* table, std::int64_t s) {
    if (slot_signale) return;
    slot_signale = true;
    DEC_LECTEUR_MOD::DEC_SIGNALER(DEC_MOD::ERR_SLOT, std::string(table) + "(" + std::to_string(s) + ")");
  }

  // Sequence holding position p (1-based), 0 when none.
  int sequence(std::int32_t p) const {
    for (int s = 1; s <= nb_seq && size_t(s) < PT.size(); ++s)
      if (p >= PT[size_t(s - 1)] && p < PT[size_t(s)]) return s;
    return 0;
  }

  // Skips the tokens up to the end of the line; the end stays pending.
  bool sauter_ligne() {
    if (DEC_NB_MOTS_EN_ATTENTE > 0 && fin_ligne()) return true;
    for (;;) {
      DEC_JETON_MOD::DEC_LIRE_JETON(ier);
      if (ier != 0) return false;
      if (fin_ligne()) return true;
    }
  }

  // Syntax error at position p; statut the error held (0: silent path).
  void erreur_syntaxe(std::int32_t& p, int c_defaut, int statut, std::int32_t& cas, std::string_view plus = {}) {
    const int s = sequence(p);
    cas = c_defaut;
    jeton_syntaxe = GRA_TEXTE_JETON();
    if (s > 0) {
      const std::int32_t fin = PT[size_t(s)] - 1;
      if (fin >= 1 && fin <= std::int32_t(T.size())) cas = T[size_t(fin - 1)];
    }
    if (statut != 0) {
      DEC_LECTEUR_MOD::DEC_SIGNALER(statut, GRA_TEXTE_JETON() + std::string(plus));
    } else {
      if (DEC_NB_MOTS_EN_ATTENTE > 0 && type() == DEC_MOD::JETON_ERREUR) DEC_JETON_MOD::DEC_SIGNALER_JETON_INVALIDE();
      QOR_SAUVER_PARAM_ERREUR(KA);
    }
    if (!sauter_ligne()) return;
    ier = statut != 0 ? DEC_MOD::DEC_STATUT_SYNTAXE : 0;
  }

  // Slot operand at p: s, or -k d (TDM_ITDIM(k) + d). Returns the codes used;
  // slot 0 when nothing is to be stored.
  int slot(std::int32_t p, bool numerique, std::int64_t& sl) {
    int s;
    if (!code(p, s)) return 0;
    if (s >= 0) {
      sl = s > 0 ? std::max<std::int64_t>(std::int64_t(s) + base, 0) : 0;
      return 1;
    }
    int d;
    if (!code(p + 1, d)) return 0;
    const int t = tdm(-s);
    sl = numerique && t <= 0 ? 0 : std::int64_t(t) + d + base;
    if (sl < 0) sl = 0;
    return 2;
  }

  // -1: integer slot.
  bool pas_entier(std::int32_t& p) {
    std::int64_t sl = 0;
    const int n = slot(p + 1, false, sl);
    if (ier) return false;
    int v;
    if (!code(p + 1 + n, v)) return false;
    if (v < 0 && -v <= DEC_MOD::DEC_NB_ITDIM) v = tdm(-v);
    if (sl > 0) {
      if (sl > std::int64_t(ICLE.size()))
        signaler_slot("TVD_ICLE", sl);
      else
        ICLE[size_t(sl - 1)] = v, ++nb_icle;
    }
    p += 2 + n;
    return true;
  }

  // -2: numbers into real slots.
  bool pas_nombres(std::int32_t& p) {
    std::int64_t sl = 0;
    const int n = slot(p + 1, true, sl);
    if (ier) return false;
    int combien;
    if (!code(p + 1 + n, combien)) return false;
    // Count: n numbers; -k: TDM_ITDIM(k) numbers (none when the problem type
    // has no such component); 0: up to the real dimension.
    std::int64_t restant;
    if (combien > 0)
      restant = combien;
    else if (combien < 0)
      restant = tdm(-combien);
    else
      restant = sl > 0 ? std::max<std::int64_t>(nb_x_max - sl + 1, 1) : nb_x_max;
    std::int64_t j = 0;
    for (; j < restant; ++j) {
      if (!assurer()) return false;
      if (j > 0 && type() == DEC_MOD::JETON_SEPARATEUR) {
        consommer();
        if (!assurer()) return false;
      }
      if (type() != DEC_MOD::JETON_NOMBRE) break;
      if (sl > 0) {
        const std::int64_t i = std::min<std::int64_t>(sl + j, nb_x_max);
        if (i > std::int64_t(X.size()))
          signaler_slot("TVD_X", i);
        else
          X[size_t(i - 1)] = DEC_ETAT_LECTEUR.dernier_nombre;
      }
      ++nb_x;
      consommer();
    }
    // All the numbers asked for were taken: no token is in hand, and a case
    // that ends here leaves none pending (the last number is not read twice).
    if (restant > 0 && j == restant) jeton_lu = false;
    p += 2 + n;
    return true;
  }

  // -4: a quoted text into the text area.
  bool pas_texte(std::int32_t& p) {
    if (!assurer()) return false;
    if (type() == DEC_MOD::JETON_TEXTE) {
      auto& e = DEC_ETAT_LECTEUR;
      if (DEC_MOD::DEC_POS_CHAINE <= 0) DEC_MOD::DEC_POS_CHAINE = e.debut_zone_texte;
      const std::int32_t lg = std::min(e.code, e.lg_max_texte);
      const std::string t(CAR.texte(e.position, lg));
      CAR.ecrire(DEC_MOD::DEC_POS_CHAINE, t);
      DEC_MOD::DEC_LG_CHAINE = lg;
      consommer();
    }
    ++p;
    return true;
  }

  // -5: texts and numbers joined into the text area.
  bool pas_titre(std::int32_t& p) {
    ++p;
    if (!assurer()) return false;
    if (type() != DEC_MOD::JETON_TEXTE) return true;
    auto& e = DEC_ETAT_LECTEUR;
    if (DEC_MOD::DEC_POS_CHAINE <= 0) DEC_MOD::DEC_POS_CHAINE = e.debut_zone_texte;
    std::string t;
    bool trop_long = false;
    for (;;) {
      if (!assurer()) return false;
      std::string_view morceau;
      if (type() == DEC_MOD::JETON_TEXTE)
        morceau = CAR.texte(e.position, e.code);
      else if (type() == DEC_MOD::JETON_NOMBRE)
        morceau = CAR.texte(e.position, e.lg_mot);
      else
        break;
      if (!t.empty() && t.back() != ' ') t += ' ';
      t += morceau;
      consommer();
    }
    if (std::int64_t(t.size()) > e.lg_max_texte) {
      trop_long = true;
      t.resize(size_t(e.lg_max_texte));
    }
    if (trop_long) DEC_LECTEUR_MOD::DEC_SIGNALER(DEC_MOD::ERR_TEXTE_LONG, t);
    // An empty text ('') is a title of nothing: the command goes on as
    // without one, and says so.
    if (t.empty())
      DEC_MOD::DEC_SIGNALER_SANS_EFFET(std::string(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(DEC_MOD::DEC_CODE_COMMANDE)) +
                                           ", titre ''",
                                       "vide : comme sans titre");
    CAR.ecrire(DEC_MOD::DEC_POS_CHAINE, t);
    DEC_MOD::DEC_LG_CHAINE = std::int32_t(t.size());
    return true;
  }

  // -7: re-arm the following choice.
  bool pas_rearmer(std::int32_t& p) {
    int d;
    if (!code(p + 1, d)) return false;
    std::int32_t q = p + 2;
    int colonne = d;
    if (d == -8) {  // no operand: every mark of the choice
      q = p + 1;
      colonne = 0;
    }
    int c8, n, m;
    if (!code(q, c8)) return false;
    if (c8 == -8 && code(q + 1, n) && code(q + 2, m)) {
      for (int a = 0; a < n; ++a) {
        const std::int32_t debut = q + 3 + a * m;
        for (int j = 1; j <= m; ++j) {
          if (colonne != 0 && j != colonne) continue;
          const std::int32_t r = debut + j - 1;
          if (r >= 1 && r <= std::int32_t(T.size()) && T[size_t(r - 1)] == -17) T[size_t(r - 1)] = -16;
        }
      }
    }
    if (ier) return false;
    p = colonne == 0 ? p + 1 : p + 2;
    return true;
  }

  // -8: a choice.
  bool pas_choix(std::int32_t& p) {
    int n, m;
    if (!code(p + 1, n) || !code(p + 2, m)) return false;
    if (!assurer()) return false;
    if (n < 0 || m < 1) n = 0;
    for (int a = 0; a < n; ++a) {
      const std::int32_t debut = p + 3 + a * m;
      int g;
      if (!code(debut, g)) return false;
      bool ok = false, consomme = false;
      switch (g) {
        case -1: ok = type() == DEC_MOD::JETON_MOT; break;
        case -2: ok = type() == DEC_MOD::JETON_NOMBRE; break;
        case -3: ok = type() == DEC_MOD::JETON_NOMBRE || type() == DEC_MOD::JETON_LISTE; break;
        case -4: ok = type() == DEC_MOD::JETON_TEXTE; break;
        case -18: ok = consomme = type() == DEC_MOD::JETON_SEPARATEUR; break;
        case -10:
          // The end of the input matches once per call: a table that loops on
          // ends of lines then falls through and returns.
          ok = consomme = type() == DEC_MOD::JETON_FIN_LIGNE || (type() == DEC_MOD::JETON_FIN_ENTREE && !fin_entree_vue);
          if (type() == DEC_MOD::JETON_FIN_ENTREE) fin_entree_vue = true;
          break;
        default: ok = consomme = g > 0 && type() == DEC_MOD::JETON_MOT && DEC_ETAT_LECTEUR.code == g; break;
      }
      if (!ok) continue;
      std::int32_t q = debut + 1;
      if (g > 0) {
        int c;
        if (m >= 3 && code(q, c) && c == -12) {
          int k;
          if (!code(q + 1, k)) return false;
          if (tdm(-k) == 0) {
            int f;
            if (!code(debut + m - 1, f)) return false;
            if (f >= 1 && f <= std::int32_t(IMSG.size()))
              IMSG[size_t(f - 1)] = 1, ++nb_msg;
            else if (f != 0)
              signaler_slot("TVD_IMSG", f);
          }
          q += 2;
        }
        if (ier) return false;
        if (q < debut + m && code(q, c)) {
          if (c == -17) continue;  // once-only alternative already taken
          if (c == -16) {
            T[size_t(q - 1)] = -17;
            ++q;
          }
        }
        if (ier) return false;
      }
      if (consomme) consommer();
      p = q;
      return true;
    }
    p += 3 + n * m;
    return true;
  }

  void executer(std::int32_t& position, std::int32_t& cas) {
    std::int32_t p = position;
    for (;;) {
      if (++pas_sans_lecture > GRA_MAX_PAS_SANS_LECTURE) {
        DEC_LECTEUR_MOD::DEC_SIGNALER(DEC_MOD::ERR_GRAMMAIRE, "boucle sans lecture");
        ier = DEC_MOD::ERR_GRAMMAIRE;
        break;
      }
      int c;
      if (!code(p, c)) break;
      if (c > 0) {
        // A keyword that must come.
        if (!assurer()) break;
        if (type() == DEC_MOD::JETON_MOT && DEC_ETAT_LECTEUR.code == c) {
          consommer();
          ++p;
          continue;
        }
        // The wrong token is consumed with the rest of the line; a number or
        // an end of line is the sequence's syntax case (status 0).
        int statut = 0;
        if (type() == DEC_MOD::JETON_ERREUR)
          statut = DEC_ETAT_LECTEUR.code;
        else if (type() == DEC_MOD::JETON_MOT || type() == DEC_MOD::JETON_TEXTE || type() == DEC_MOD::JETON_LISTE)
          statut = DEC_MOD::ERR_MOT_INATTENDU;
        std::string attendu(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(c));
        if (attendu.empty()) attendu = std::to_string(c);
        erreur_syntaxe(p, 0, statut, cas, " (attendu : " + attendu + ")");
        break;
      }
      bool ok = true;
      switch (c) {
        case 0:
        case -10:
        case -16:
        case -17:
          ++p;
          break;
        case -1:
          ok = pas_entier(p);
          break;
        case -2:
          ok = pas_nombres(p);
          break;
        case -3:
          ++p;
          if ((ok = assurer()) && (type() == DEC_MOD::JETON_NOMBRE || type() == DEC_MOD::JETON_LISTE)) {
            std::int32_t nb = 0;
            int st = 0;
            QOR_DECODAGELISTEEXTERNE(CAR, VA, KA, nb, st);
            if (st != 0) {
              // A list error: its message, the line skipped, a syntax error.
              // Cut at the end of its line, the list wanted the next one.
              std::string texte = GRA_TEXTE_JETON();
              if (st == DEC_MOD::ERR_LISTE && type() == DEC_MOD::JETON_FIN_LIGNE)
                texte += " (une liste ne continue pas sur la ligne suivante, et une ligne tient " +
                         std::to_string(DEC_ETAT_LECTEUR.lg_ligne) +
                         " caracteres : une longue suite de valeurs, un accelerogramme, s'ecrit une ligne par valeur"
                         " ou par pas)";
              DEC_LECTEUR_MOD::DEC_SIGNALER(st, texte);
              if (sauter_ligne()) ier = DEC_MOD::DEC_STATUT_SYNTAXE;
              ok = false;
            }
          }
          break;
        case -4:
          ok = pas_texte(p);
          break;
        case -5:
          ok = pas_titre(p);
          break;
        case -6: {
          int q;
          if ((ok = code(p + 1, q))) p = q;
          break;
        }
        case -7:
          ok = pas_rearmer(p);
          break;
        case -8:
          ok = pas_choix(p);
          break;
        case -9: {
          int q;
          if (code(p + 1, q)) {
            cas = q;
            if (jeton_lu) DEC_NB_MOTS_EN_ATTENTE = 1;
            position = p;
          }
          return;
        }
        case -11:
          DEC_LECTEUR_MOD::DEC_FIXER_PROMPT_SUIVANT();
          ++p;
          break;
        case -12:
          p += 2;
          break;
        case -13:
          if (jeton_lu) DEC_NB_MOTS_EN_ATTENTE = 1;
          ++p;
          break;
        case -14: {
          int a, b;
          if ((ok = code(p + 1, a) && code(p + 2, b))) {
            const double va = a < 0 ? tdm(-a) : a;
            const double vb = b < 0 ? tdm(-b) : b;
            const double x1 = X.size() >= 1 ? X[0] : 0.0;
            const double o = std::trunc(vb + va * x1);
            base = std::fabs(o) < 1e6 ? int(o) : 0;
            if (X.size() >= 2) X[1] = std::max(X[0], X[1]);
            p += 3;
          }
          break;
        }
        case -15: {
          int q = 0;
          code(p + 1, q);
          erreur_syntaxe(p, q, 0, cas);
          position = p;
          return;
        }
        default:
          ++p;
          break;
      }
      if (!ok || ier != 0) break;
    }
    position = p;
    if (fin_garde != 0 && ier == 0) {
      cas = fin_garde;
      DEC_NB_MOTS_EN_ATTENTE = 1;
    }
  }
};

}  // namespace

void DEC_ENREGISTRER_GRAMMAIRE(int numero, Grammaire g) { grammaires[numero] = g; }

GardeLignes::GardeLignes(FonctionGarde f) : avant_(std::move(garde_lignes)) { garde_lignes = std::move(f); }
GardeLignes::~GardeLignes() { garde_lignes = std::move(avant_); }

void DEC_CODES_MOTS_GRAMMAIRE(std::span<const std::int16_t> T, std::span<std::int32_t> codes, int& nb) {
  nb = 0;
  auto ajouter = [&](int c) {
    for (int i = 0; i < nb; ++i)
      if (codes[size_t(i)] == c) return;
    if (size_t(nb) < codes.size()) codes[size_t(nb)] = c;
    ++nb;
  };
  auto at = [&](std::int64_t p) { return p >= 1 && p <= std::int64_t(T.size()) ? int(T[size_t(p - 1)]) : 0; };
  // Walks codes [p, fin) as steps; returns false after an unconditional end.
  std::function<void(std::int64_t, std::int64_t)> marcher = [&](std::int64_t p, std::int64_t fin) {
    while (p < fin) {
      const int c = at(p);
      if (c > 0) {
        ajouter(c);
        ++p;
        continue;
      }
      switch (c) {
        case -1:
        case -2: p += at(p + 1) < 0 ? 4 : 3; break;
        case -6: case -9: case -15:
          // Unconditional: the codes after it are reached by a jump only.
          if (fin != std::int64_t(T.size()) + 1) return;
          p += 2;
          break;
        case -7: p += at(p + 1) == -8 ? 1 : 2; break;
        case -12: p += 2; break;
        case -14: p += 3; break;
        case -8: {
          const int n = std::max(at(p + 1), 0), m = std::max(at(p + 2), 1);
          for (int a = 0; a < n; ++a) {
            const std::int64_t d = p + 3 + std::int64_t(a) * m;
            const int g = at(d);
            if (g > 0) ajouter(g);
            std::int64_t q = d + 1;
            std::int64_t fin_alt = d + m;
            if (g > 0 && at(q) == -12) {
              q += 2;
              --fin_alt;  // its last code is a flag number
            }
            marcher(q, std::min<std::int64_t>(fin_alt, std::int64_t(T.size()) + 1));
          }
          p += 3 + std::int64_t(n) * m;
          break;
        }
        default: ++p; break;
      }
    }
  };
  marcher(1, std::int64_t(T.size()) + 1);
}

}  // namespace DEC_GRAMMAIRE_MOD

void DEC_DECODAGE_GLOBAL_LIGNES(std::int32_t& position, int nb_seq, std::span<const std::int16_t> PT_SEQS,
                                std::span<std::int16_t> TAB_SEQS, std::int32_t& nb_icle,
                                std::span<std::int32_t> ICLE, std::int32_t& nb_x, std::span<double> X,
                                std::int32_t& nb_msg, std::span<std::int32_t> IMSG, std::int32_t& cas,
                                CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier) {
  using namespace DEC_GRAMMAIRE_MOD;
  ier = 0;
  nb_icle = 0;
  DEC_ETAT_LECTEUR.nb_liste = 0;
  const std::int32_t nb_clear = std::clamp<std::int32_t>(nb_msg, 0, std::int32_t(IMSG.size()));
  for (std::int32_t i = 0; i < nb_clear; ++i) IMSG[size_t(i)] = 0;
  std::int32_t x_max = nb_x <= 0 ? std::int32_t(X.size()) : std::min<std::int32_t>(nb_x, std::int32_t(X.size()));
  if (!DEC_ETAT_LECTEUR.init) {
    ier = DEC_MOD::ERR_NON_INITIALISE;
    return;
  }
  Interprete it{PT_SEQS, TAB_SEQS, std::min<int>(nb_seq, int(PT_SEQS.size()) - 1), ICLE, X, IMSG, CAR, VA, KA,
                nb_icle, x_max};
  it.jeton_lu = DEC_NB_MOTS_EN_ATTENTE > 0;
  it.executer(position, cas);
  nb_x = it.nb_x;
  nb_msg = it.nb_msg;
  ier = it.ier;
}

const std::string& DEC_JETON_SYNTAXE() { return DEC_GRAMMAIRE_MOD::jeton_syntaxe; }

void DEC_DECOD_GLB_LIGN_BIS(std::int32_t& cas, int numero, std::span<std::int32_t> ICLE, std::span<double> X,
                            CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier) {
  using namespace DEC_GRAMMAIRE_MOD;
  GRA_ENREGISTRER_EXTRACTION();
  auto it = grammaires.find(numero);
  if (it == grammaires.end()) {
    DEC_LECTEUR_MOD::DEC_SIGNALER(DEC_MOD::ERR_GRAMMAIRE, "grammaire " + std::to_string(numero));
    ier = DEC_MOD::ERR_GRAMMAIRE;
    return;
  }
  // No message flag is cleared: the command around the item keeps its own.
  std::int32_t position = 1, nb_icle = 0, nb_x = 0, nb_msg = 0;
  const int nb_seq = int(it->second.pt_seqs.size()) - 1;
  DEC_DECODAGE_GLOBAL_LIGNES(position, nb_seq, it->second.pt_seqs, it->second.tab_seqs, nb_icle, ICLE, nb_x, X, nb_msg,
                             DEC_MOD::TVD_IMSG.span(), cas, CAR, VA, KA, ier);
}
