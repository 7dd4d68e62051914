// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the probes that chose the game's sound library: clocks, memory, threads, CPU and
// a test tone (880 Hz, 0.1 s, 16-bit mono at 22050 Hz).
#pragma once
#include <cstdio>
#include <cstring>
#include <ctime>
#include <cmath>
#include <vector>
#include <string>
#include <fstream>
#include <algorithm>
#include <dirent.h>
#include <sys/resource.h>
static double now_ms(){ timespec t; clock_gettime(CLOCK_MONOTONIC,&t); return t.tv_sec*1e3+t.tv_nsec/1e6; }
static long statkb(const char* key){ std::ifstream f("/proc/self/status"); std::string l; while(std::getline(f,l)) if(l.rfind(key,0)==0) return atol(l.c_str()+strlen(key)); return -1; }
static long psskb(){ std::ifstream f("/proc/self/smaps_rollup"); std::string l; while(std::getline(f,l)) if(l.rfind("Pss:",0)==0) return atol(l.c_str()+4); return -1; }
static int threads(){ int n=0; DIR* d=opendir("/proc/self/task"); while(auto e=readdir(d)) if(e->d_name[0]!='.') ++n; closedir(d); return n; }
static double cpums(){ rusage r; getrusage(RUSAGE_SELF,&r); return r.ru_utime.tv_sec*1e3+r.ru_utime.tv_usec/1e3+r.ru_stime.tv_sec*1e3+r.ru_stime.tv_usec/1e3; }
static std::vector<int16_t> tone(){ std::vector<int16_t> s(22050/10); for(size_t i=0;i<s.size();++i) s[i]=int16_t(8000*sin(2*M_PI*880*i/22050.0)*(1.0-double(i)/s.size())); return s; }
static void report(const char* what, double t){ printf("%-28s rss=%ld kB pss=%ld kB threads=%d t=%.1f ms\n", what, statkb("VmRSS:"), psskb(), threads(), t); }
static double median(std::vector<double> v){ std::sort(v.begin(),v.end()); return v[v.size()/2]; }
