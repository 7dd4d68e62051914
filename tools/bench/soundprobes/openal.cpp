// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// OpenAL Soft: open the default device, load the tone into a buffer, play it 20 times; the
// latency is what the library reports to the output (AL_SOFT_source_latency).
//   g++ -O2 -o openal openal.cpp -lopenal && PULSE_SERVER=unix:SOCKET ./openal
#include "common.h"
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <unistd.h>
int main(){
  report("before",0);
  double t0=now_ms();
  ALCdevice* d=alcOpenDevice(nullptr); if(!d){puts("no device");return 1;}
  ALCcontext* c=alcCreateContext(d,nullptr); alcMakeContextCurrent(c);
  auto s=tone(); ALuint b,src; alGenBuffers(1,&b); alBufferData(b,AL_FORMAT_MONO16,s.data(),s.size()*2,22050);
  alGenSources(1,&src); alSourcei(src,AL_BUFFER,b);
  report("opened+buffer",now_ms()-t0);
  double c0=cpums(); sleep(3); printf("idle cpu over 3 s: %.1f ms\n",cpums()-c0);
  auto getlat=(LPALGETSOURCEDVSOFT)alGetProcAddress("alGetSourcedvSOFT");
  std::vector<double> call, lat;
  for(int i=0;i<20;++i){ double r=now_ms(); alSourcePlay(src); call.push_back(now_ms()-r);
    if(getlat){ ALdouble v[2]; getlat(src,AL_SEC_OFFSET_LATENCY_SOFT,v); lat.push_back(v[1]*1e3);} usleep(150000);}
  printf("alSourcePlay call median %.3f ms; reported output latency median %.1f ms\n",median(call), lat.empty()?-1:median(lat));
  report("after plays",0);
}
