// Runs of the program itself from a benchmark: qor --chrono started on a
// data file in its own directory, its stage table read back (one "name
// value" line per stage on the error stream), with the run's wall time and
// the CPU time (user + system, its threads included) it used; the loop of a
// benchmark that repeats such a run.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace execution_qor {

namespace fs = std::filesystem;

inline fs::path programme_qor() { return fs::read_symlink("/proc/self/exe").parent_path() / "qor"; }

struct Execution {
  std::map<std::string, double> etapes;  // the stage table ("total", "lecture", ...)
  double mur_s = 0.0;                    // wall time of the whole process
  double cpu_s = 0.0;                    // user + system time of the whole process
  bool ok() const { return etapes.count("total") != 0; }
};

// Runs qor --chrono on `donnees` in its directory (standard input and output
// to /dev/null); nothing in etapes when it could not run.
inline Execution executer(const fs::path& donnees) {
  const fs::path chrono = donnees.parent_path() / "chrono.txt";
  const std::string qor = programme_qor().string();
  Execution e;
  const auto debut = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(donnees.parent_path().c_str()) != 0) _exit(127);
    const int nul = open("/dev/null", O_RDWR);
    const int err = open(chrono.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(nul, 0);
    dup2(nul, 1);
    dup2(err, 2);
    const std::string nom = donnees.filename().string();
    execl(qor.c_str(), qor.c_str(), "--chrono", nom.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int statut = 0;
  rusage r{};
  wait4(pid, &statut, 0, &r);
  e.mur_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  auto secondes = [](const timeval& t) { return double(t.tv_sec) + 1e-6 * double(t.tv_usec); };
  e.cpu_s = secondes(r.ru_utime) + secondes(r.ru_stime);
  std::ifstream f(chrono);
  std::string ligne, nom;
  double valeur = 0;
  while (std::getline(f, ligne)) {
    std::istringstream l(ligne);
    if (l >> nom >> valeur) e.etapes[nom] = valeur;
  }
  return e;
}

// A fresh directory of the benchmark process for one kind of run.
inline fs::path dossier_vide(const std::string& nom) {
  const fs::path d = fs::temp_directory_path() / (nom + "_" + std::to_string(getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// Runs `donnees` (a data file alone in its directory) once per iteration of
// `state`, each run from a directory empty but for the data file; the last
// run, the directory left as it ended.
inline Execution executer_iterations(benchmark::State& state, const fs::path& donnees) {
  Execution run;
  for (auto _ : state) {
    for (const auto& e : fs::directory_iterator(donnees.parent_path()))
      if (e.path() != donnees) fs::remove_all(e.path());
    run = executer(donnees);
  }
  return run;
}

// The run's stages, wall time and CPU time as counters of `state`; the
// benchmark skipped with an error when the run did not end.
inline void compter_etapes(benchmark::State& state, const Execution& run) {
  for (const auto& [nom, valeur] : run.etapes) state.counters[nom] = valeur;
  state.counters["mur_s"] = run.mur_s;
  state.counters["cpu_s"] = run.cpu_s;  // user + system, threads included
  if (!run.ok()) state.SkipWithError("the run did not end");
}

// The whole benchmark of one data file: written by `ecrire` as `fichier`
// of a fresh directory `nom`, run by executer_iterations, counted by
// compter_etapes, the directory removed. The last run.
template <class Ecrire>
Execution executer_banc(benchmark::State& state, const std::string& nom, const std::string& fichier,
                        Ecrire&& ecrire) {
  const fs::path dossier = dossier_vide(nom);
  const fs::path donnees = dossier / fichier;
  ecrire(donnees);
  const Execution run = executer_iterations(state, donnees);
  compter_etapes(state, run);
  fs::remove_all(dossier);
  return run;
}

}  // namespace execution_qor
