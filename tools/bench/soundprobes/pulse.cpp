// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libpulse's sample cache: connect, upload the tone once, play it by name 20 times and time
// each play from the call to the server's answer.
//   g++ -O2 -o pulse pulse.cpp -lpulse && PULSE_SERVER=unix:SOCKET ./pulse
#include "common.h"
#include <pulse/pulseaudio.h>
#include <unistd.h>
// Times cached playback over one connection whose callbacks run on the mainloop's own thread. The
// main thread sleeps under the mainloop lock until those callbacks report that the context has
// settled, then that the upload has ended, and only then plays the tone by name. These statics
// carry the results between the two threads.
static pa_threaded_mainloop* ml; static pa_context* ctx; static bool ready=false, uploaded=false;
static std::vector<int16_t> snd; static size_t sent=0; static double acked;
int main(){
  report("before",0);
  double t0=now_ms();
  ml=pa_threaded_mainloop_new();
  pa_proplist* pl=pa_proplist_new(); pa_proplist_sets(pl,PA_PROP_APPLICATION_NAME,"Palix"); pa_proplist_sets(pl,PA_PROP_MEDIA_ROLE,"game");
  ctx=pa_context_new_with_proplist(pa_threaded_mainloop_get_api(ml),"Palix",pl);
  pa_context_set_state_callback(ctx,[](pa_context* c,void*){ auto s=pa_context_get_state(c); if(s==PA_CONTEXT_READY||!PA_CONTEXT_IS_GOOD(s)){ready=true; pa_threaded_mainloop_signal(ml,0);} },nullptr);
  pa_context_connect(ctx,nullptr,PA_CONTEXT_NOAUTOSPAWN,nullptr);
  pa_threaded_mainloop_start(ml);
  // Waiting gives up the lock so callbacks can run, and takes it back before returning. The lock
  // then stays held while the stream is set up, as calls made beside a running mainloop need it.
  pa_threaded_mainloop_lock(ml); while(!ready) pa_threaded_mainloop_wait(ml);
  snd=tone(); pa_sample_spec ss{PA_SAMPLE_S16LE,22050,1};
  pa_stream* st=pa_stream_new(ctx,"probe",&ss,nullptr);
  // sent counts bytes, not samples: 2205 samples make 4410 bytes, and handing over the last of
  // them finishes the upload.
  pa_stream_set_write_callback(st,[](pa_stream* s,size_t n,void*){ size_t left=snd.size()*2-sent; n=std::min(n,left); pa_stream_write(s,(char*)snd.data()+sent,n,nullptr,0,PA_SEEK_RELATIVE); sent+=n; if(sent==snd.size()*2) pa_stream_finish_upload(s); },nullptr);
  // A finished upload terminates the stream, so TERMINATED is the normal end here.
  pa_stream_set_state_callback(st,[](pa_stream* s,void*){ if(pa_stream_get_state(s)==PA_STREAM_TERMINATED||pa_stream_get_state(s)==PA_STREAM_FAILED){uploaded=true; pa_threaded_mainloop_signal(ml,0);} },nullptr);
  pa_stream_connect_upload(st,snd.size()*2);
  while(!uploaded) pa_threaded_mainloop_wait(ml);
  pa_threaded_mainloop_unlock(ml);
  report("connected+uploaded",now_ms()-t0);
  double c0=cpums(); sleep(3); printf("idle cpu over 3 s: %.1f ms\n",cpums()-c0);
  std::vector<double> lat;
  for(int i=0;i<20;++i){ double r=now_ms();
    pa_threaded_mainloop_lock(ml);
    // The callback needs the lock held here, so ret covers taking the lock and sending the
    // request, not the answer.
    pa_operation* o=pa_context_play_sample(ctx,"probe",nullptr,PA_VOLUME_NORM,[](pa_context*,int ok,void*){ acked=now_ms(); (void)ok; pa_threaded_mainloop_signal(ml,0);},nullptr);
    double ret=now_ms()-r;
    while(pa_operation_get_state(o)==PA_OPERATION_RUNNING) pa_threaded_mainloop_wait(ml);
    pa_operation_unref(o); pa_threaded_mainloop_unlock(ml);
    lat.push_back(acked-r); if(i==0) printf("call returns in %.3f ms\n",ret); usleep(100000);}
  printf("play->ack median %.2f ms max %.2f\n",median(lat),*std::max_element(lat.begin(),lat.end()));
  report("after plays",0);
}
